// The sample handler's pieces: the output of each device kind, the common ending, and their
// assembly for the mode the module needs.
#include "music/sample_handler.h"

#include <algorithm>

#include "music/mixer.h"
#include "music/music_tick.h"
#include "music/speaker_table.h"
#include "platform/sound/port_bus.h"

namespace lector::music {

namespace {

constexpr std::uint16_t kPicCommand = 0x20;
constexpr std::uint8_t kEndOfInterrupt = 0x20;
constexpr std::uint16_t kSpeakerTimer = 0x42;
constexpr int kDspPolls = 512;  // a DSP that stays busy longer is given the byte anyway

std::uint8_t Unsigned(std::int8_t s) {
  return static_cast<std::uint8_t>(s + 128);
}

void WaitForDsp(Machine& m, std::uint16_t port) {
  for (int i = 0; i < kDspPolls && (sound::PortIn(m, port) & 0x80) != 0; ++i) {
  }
}

// The output pieces, each with the device's ports fixed in when the handler is built.
template <bool kBig>
struct Pieces {
  struct Speaker {
    void operator()(Machine& m, ModulePlayer& p) const {
      sound::PortOut(m, kSpeakerTimer, kSpeakerTable[static_cast<std::uint8_t>(MixMono<kBig>(p))]);
    }
  };
  struct Dac {
    std::uint16_t port;
    void operator()(Machine& m, ModulePlayer& p) const {
      sound::PortOut(m, port, Unsigned(MixMono<kBig>(p)));
    }
  };
  struct MonoPair {
    std::uint16_t port, second;
    void operator()(Machine& m, ModulePlayer& p) const {
      const std::uint8_t s = Unsigned(MixMono<kBig>(p));
      sound::PortOut(m, port, s);
      sound::PortOut(m, second, s);
    }
  };
  struct SoundSource {
    std::uint16_t port;
    void operator()(Machine& m, ModulePlayer& p) const {
      sound::PortOut(m, port, Unsigned(MixMono<kBig>(p)));
      sound::PortOut(m, port + 2, 0x0C);
      sound::PortOut(m, port + 2, 0x04);
    }
  };
  struct StereoPair {
    std::uint16_t port, second;
    void operator()(Machine& m, ModulePlayer& p) const {
      const StereoSample s = MixStereo<kBig>(p);
      sound::PortOut(m, port, Unsigned(s.left));
      sound::PortOut(m, second, Unsigned(s.right));
    }
  };
  struct StereoOn1 {
    std::uint16_t port;
    void operator()(Machine& m, ModulePlayer& p) const {
      const StereoSample s = MixStereo<kBig>(p);
      sound::PortOut(m, port, Unsigned(s.left));
      sound::PortOut(m, port + 2, 1);
      sound::PortOut(m, port + 2, 0);
      sound::PortOut(m, port, Unsigned(s.right));
      sound::PortOut(m, port + 2, 2);
      sound::PortOut(m, port + 2, 0);
    }
  };
  // The direct-DAC command goes before the mixing, the sample after it.
  struct SoundBlaster {
    std::uint16_t base;
    void operator()(Machine& m, ModulePlayer& p) const {
      WaitForDsp(m, base + 0xC);
      sound::PortOut(m, base + 0xC, 0x10);
      const std::uint8_t s = Unsigned(MixMono<kBig>(p));
      WaitForDsp(m, base + 0xC);
      sound::PortOut(m, base + 0xC, s);
    }
  };
  // Reserved kinds and no sound: the voices move on, nothing is written.
  struct Silent {
    void operator()(Machine&, ModulePlayer& p) const { MixMono<kBig>(p); }
  };
};

// One handler: the output piece, then the common ending, which passes every
// samples-per-BIOS-tick'th interrupt on to the saved routine.
template <typename Output>
sound::InterruptRoutine Assemble(ModulePlayer& p, Output output, sound::InterruptRoutine saved) {
  const std::uint32_t biosReload = std::max<std::uint32_t>(p.song.samplesPerBiosTick, 1);
  std::uint32_t biosCountdown = biosReload;
  std::uint32_t musicCountdown = std::max<std::uint16_t>(p.song.samplesPerMusicTick, 1);
  return [&p, output, saved = std::move(saved), biosReload, biosCountdown,
          musicCountdown](Machine& m) mutable {
    output(m, p);
    if (--biosCountdown == 0) {
      biosCountdown = biosReload;
      saved(m);
      return;
    }
    sound::PortOut(m, kPicCommand, kEndOfInterrupt);
    if (--musicCountdown == 0) {
      musicCountdown = std::max<std::uint16_t>(p.song.samplesPerMusicTick, 1);
      MusicTick(p);
      if (p.afterTick) p.afterTick(p);
    }
  };
}

template <bool kBig>
sound::InterruptRoutine AssembleFor(ModulePlayer& p, const SoundDeviceEntry& entry,
                                    sound::InterruptRoutine saved) {
  using P = Pieces<kBig>;
  const std::uint16_t port = entry.port, second = entry.secondPort;
  switch (entry.kind) {
    case kKindSpeaker:
      return Assemble(p, typename P::Speaker{}, std::move(saved));
    case kKindSoundBlaster:
      return Assemble(p, typename P::SoundBlaster{port}, std::move(saved));
    case kKindDac:
      return Assemble(p, typename P::Dac{port}, std::move(saved));
    case kKindStereoPair:
      return Assemble(p, typename P::StereoPair{port, second}, std::move(saved));
    case kKindMonoPair:
      return Assemble(p, typename P::MonoPair{port, second}, std::move(saved));
    case kKindStereoOn1:
      return Assemble(p, typename P::StereoOn1{port}, std::move(saved));
    case kKindSoundSource:
      return Assemble(p, typename P::SoundSource{port}, std::move(saved));
    default:
      return Assemble(p, typename P::Silent{}, std::move(saved));
  }
}

}  // namespace

sound::InterruptRoutine BuildSampleHandler(ModulePlayer& p, const SoundDeviceEntry& entry,
                                           sound::InterruptRoutine saved) {
  return p.song.bigSampleMode ? AssembleFor<true>(p, entry, std::move(saved))
                              : AssembleFor<false>(p, entry, std::move(saved));
}

}  // namespace lector::music
