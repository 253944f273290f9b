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

template <bool kBig>
struct Pieces {
  static void Speaker(Machine& m, ModulePlayer& p, std::uint16_t, std::uint16_t) {
    sound::PortOut(m, kSpeakerTimer, kSpeakerTable[static_cast<std::uint8_t>(MixMono<kBig>(p))]);
  }
  static void Dac(Machine& m, ModulePlayer& p, std::uint16_t port, std::uint16_t) {
    sound::PortOut(m, port, Unsigned(MixMono<kBig>(p)));
  }
  static void MonoPair(Machine& m, ModulePlayer& p, std::uint16_t port, std::uint16_t second) {
    const std::uint8_t s = Unsigned(MixMono<kBig>(p));
    sound::PortOut(m, port, s);
    sound::PortOut(m, second, s);
  }
  static void SoundSource(Machine& m, ModulePlayer& p, std::uint16_t port, std::uint16_t) {
    sound::PortOut(m, port, Unsigned(MixMono<kBig>(p)));
    sound::PortOut(m, port + 2, 0x0C);
    sound::PortOut(m, port + 2, 0x04);
  }
  static void StereoPair(Machine& m, ModulePlayer& p, std::uint16_t port, std::uint16_t second) {
    const StereoSample s = MixStereo<kBig>(p);
    sound::PortOut(m, port, Unsigned(s.left));
    sound::PortOut(m, second, Unsigned(s.right));
  }
  static void StereoOn1(Machine& m, ModulePlayer& p, std::uint16_t port, std::uint16_t) {
    const StereoSample s = MixStereo<kBig>(p);
    sound::PortOut(m, port, Unsigned(s.left));
    sound::PortOut(m, port + 2, 1);
    sound::PortOut(m, port + 2, 0);
    sound::PortOut(m, port, Unsigned(s.right));
    sound::PortOut(m, port + 2, 2);
    sound::PortOut(m, port + 2, 0);
  }
  // The direct-DAC command goes before the mixing, the sample after it.
  static void SoundBlaster(Machine& m, ModulePlayer& p, std::uint16_t base, std::uint16_t) {
    WaitForDsp(m, base + 0xC);
    sound::PortOut(m, base + 0xC, 0x10);
    const std::uint8_t s = Unsigned(MixMono<kBig>(p));
    WaitForDsp(m, base + 0xC);
    sound::PortOut(m, base + 0xC, s);
  }
  // Reserved kinds and no sound: the voices move on, nothing is written.
  static void Silent(Machine&, ModulePlayer& p, std::uint16_t, std::uint16_t) { MixMono<kBig>(p); }
};

using OutputPiece = void (*)(Machine&, ModulePlayer&, std::uint16_t, std::uint16_t);

template <bool kBig>
OutputPiece PieceFor(std::uint8_t kind) {
  using P = Pieces<kBig>;
  switch (kind) {
    case kKindSpeaker:
      return P::Speaker;
    case kKindSoundBlaster:
      return P::SoundBlaster;
    case kKindDac:
      return P::Dac;
    case kKindStereoPair:
      return P::StereoPair;
    case kKindMonoPair:
      return P::MonoPair;
    case kKindStereoOn1:
      return P::StereoOn1;
    case kKindSoundSource:
      return P::SoundSource;
    default:
      return P::Silent;
  }
}

}  // namespace

sound::InterruptRoutine BuildSampleHandler(ModulePlayer& p, const SoundDeviceEntry& entry,
                                           sound::InterruptRoutine saved) {
  const OutputPiece output =
      p.song.bigSampleMode ? PieceFor<true>(entry.kind) : PieceFor<false>(entry.kind);
  const std::uint16_t port = entry.port, second = entry.secondPort;
  const std::uint32_t biosReload = std::max<std::uint32_t>(p.song.samplesPerBiosTick, 1);
  std::uint32_t biosCountdown = biosReload;
  std::uint32_t musicCountdown = std::max<std::uint16_t>(p.song.samplesPerMusicTick, 1);
  return [&p, output, port, second, saved = std::move(saved), biosReload, biosCountdown,
          musicCountdown](Machine& m) mutable {
    output(m, p, port, second);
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

}  // namespace lector::music
