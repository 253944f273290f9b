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

// The ports as the handler reaches them: each through its line straight on the bus when the
// handler runs on the interrupt side, as it does when the timer calls it; through the programs'
// IN and OUT otherwise.
struct Ports {
  Machine& m;
  const sound::PortBus* bus = nullptr;  // null: not on the interrupt side

  static Ports Of(Machine& m) {
    return {m, sound::interruptSide.machine == &m ? sound::interruptSide.bus : nullptr};
  }
  void Out(sound::PortLine& line, std::uint8_t value) const {
    if (bus) {
      sound::BusOut(*bus, line, value);
    } else {
      sound::PortOut(m, line.port, value);
    }
  }
  std::uint8_t In(sound::PortLine& line) const {
    return bus ? sound::BusIn(*bus, line) : sound::PortIn(m, line.port);
  }
};

sound::PortLine Line(int port) {
  sound::PortLine line;
  line.port = static_cast<std::uint16_t>(port);
  return line;
}

void WaitForDsp(const Ports& io, sound::PortLine& line) {
  for (int i = 0; i < kDspPolls && (io.In(line) & 0x80) != 0; ++i) {
  }
}

// The output pieces, each with the lines of the device's ports made when the handler is built.
template <bool kBig>
struct Pieces {
  struct Speaker {
    sound::PortLine timer2 = Line(kSpeakerTimer);
    void operator()(const Ports& io, ModulePlayer& p) {
      io.Out(timer2, kSpeakerTable[static_cast<std::uint8_t>(MixMono<kBig>(p))]);
    }
  };
  struct Dac {
    sound::PortLine data;
    void operator()(const Ports& io, ModulePlayer& p) { io.Out(data, Unsigned(MixMono<kBig>(p))); }
  };
  struct MonoPair {
    sound::PortLine data, second;
    void operator()(const Ports& io, ModulePlayer& p) {
      const std::uint8_t s = Unsigned(MixMono<kBig>(p));
      io.Out(data, s);
      io.Out(second, s);
    }
  };
  struct SoundSource {
    sound::PortLine data, control;
    void operator()(const Ports& io, ModulePlayer& p) {
      io.Out(data, Unsigned(MixMono<kBig>(p)));
      io.Out(control, 0x0C);
      io.Out(control, 0x04);
    }
  };
  struct StereoPair {
    sound::PortLine data, second;
    void operator()(const Ports& io, ModulePlayer& p) {
      const StereoSample s = MixStereo<kBig>(p);
      io.Out(data, Unsigned(s.left));
      io.Out(second, Unsigned(s.right));
    }
  };
  struct StereoOn1 {
    sound::PortLine data, control;
    void operator()(const Ports& io, ModulePlayer& p) {
      const StereoSample s = MixStereo<kBig>(p);
      io.Out(data, Unsigned(s.left));
      io.Out(control, 1);
      io.Out(control, 0);
      io.Out(data, Unsigned(s.right));
      io.Out(control, 2);
      io.Out(control, 0);
    }
  };
  // The direct-DAC command goes before the mixing, the sample after it.
  struct SoundBlaster {
    sound::PortLine write;
    void operator()(const Ports& io, ModulePlayer& p) {
      WaitForDsp(io, write);
      io.Out(write, 0x10);
      const std::uint8_t s = Unsigned(MixMono<kBig>(p));
      WaitForDsp(io, write);
      io.Out(write, s);
    }
  };
  // Reserved kinds and no sound: the voices move on, nothing is written.
  struct Silent {
    void operator()(const Ports&, ModulePlayer& p) { MixMono<kBig>(p); }
  };
};

// One handler: the output piece, then the common ending, which passes every
// samples-per-BIOS-tick'th interrupt on to the saved routine.
template <typename Output>
sound::InterruptRoutine Assemble(ModulePlayer& p, Output output, sound::InterruptRoutine saved) {
  const std::uint32_t biosReload = std::max<std::uint32_t>(p.song.samplesPerBiosTick, 1);
  std::uint32_t biosCountdown = biosReload;
  std::uint32_t musicCountdown = std::max<std::uint16_t>(p.song.samplesPerMusicTick, 1);
  return [&p, output, saved = std::move(saved), biosReload, biosCountdown, musicCountdown,
          endOfInterrupt = Line(kPicCommand)](Machine& m) mutable {
    const Ports io = Ports::Of(m);
    output(io, p);
    if (--biosCountdown == 0) {
      biosCountdown = biosReload;
      saved(m);
      return;
    }
    io.Out(endOfInterrupt, kEndOfInterrupt);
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
  const sound::PortLine port = Line(entry.port), second = Line(entry.secondPort),
                        control = Line(entry.port + 2), dspWrite = Line(entry.port + 0xC);
  switch (entry.kind) {
    case kKindSpeaker:
      return Assemble(p, typename P::Speaker{}, std::move(saved));
    case kKindSoundBlaster:
      return Assemble(p, typename P::SoundBlaster{dspWrite}, std::move(saved));
    case kKindDac:
      return Assemble(p, typename P::Dac{port}, std::move(saved));
    case kKindStereoPair:
      return Assemble(p, typename P::StereoPair{port, second}, std::move(saved));
    case kKindMonoPair:
      return Assemble(p, typename P::MonoPair{port, second}, std::move(saved));
    case kKindStereoOn1:
      return Assemble(p, typename P::StereoOn1{port, control}, std::move(saved));
    case kKindSoundSource:
      return Assemble(p, typename P::SoundSource{port, control}, std::move(saved));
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
