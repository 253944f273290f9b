// The module player: a four-channel tracker module loaded into memory, the song's position and
// timing, the channel and voice states, and the sound device it plays through. One per run; the
// program reaches it only through the entry points below and those of sound_output.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "music/channel_state.h"
#include "music/sound_device_table.h"
#include "music/sound_output_state.h"
#include "music/voice.h"

namespace lector {
struct Machine;
}

namespace lector::music {

constexpr std::size_t kChannels = 4;
constexpr std::size_t kSamples = 31;
constexpr std::size_t kHeaderSize = 1084;
constexpr std::size_t kOrderTableOffset = 952;  // in the header: the pattern of each position
constexpr std::size_t kOrderEntries = 128;
constexpr std::size_t kPatternSize = 1024;
constexpr std::uint32_t kTimerClock = 1193182;
// Silence after each sample block, so that a voice stepping past its end (by at most one step of
// 255 units, two bytes a unit in big-sample mode) still reads within the block.
constexpr std::size_t kSamplePadding = 512;

// PlayModule's results.
constexpr int kPlaying = 0;
constexpr int kCannotRead = 1;
constexpr int kAlreadyPlaying = 2;
constexpr int kNoMemory = 4;

// endMode values with a meaning of their own; any other value stops at the end of the song.
constexpr std::uint8_t kEndAfterFirstPattern = 1;
constexpr std::uint8_t kEndForwardJumpsOnly = 2;
constexpr std::uint8_t kEndRepeat = 4;

// A sample's header as loaded, its repeat range cut to the sample.
struct SampleHeader {
  std::uint16_t length = 0;  // words
  std::uint8_t finetune = 0;
  std::uint8_t volume = 0;  // 0..64
  std::uint16_t repeatStart = 0;
  std::uint16_t repeatLength = 0;
};

// The module in memory: the header with the patterns in one block, each sample in its own.
struct ModuleMemory {
  std::array<SampleHeader, kSamples + 1> samples{};  // by sample number, 1..31
  std::vector<std::uint8_t> headerAndPatterns;
  std::array<std::vector<std::int8_t>, kSamples + 1> sampleBlocks;  // by sample number, 1..31
  std::size_t bytesInUse = 0;  // counted in whole paragraphs, as the blocks are allocated
};

struct SongState {
  std::uint16_t sampleRate = 0;
  std::uint8_t timerDivisor = 0;
  std::uint32_t stepNumerator = 0;
  std::uint32_t samplesPerBiosTick = 0;
  std::uint16_t samplesPerMusicTick = 0;
  std::uint8_t speed = 6;
  std::uint8_t tick = 0;
  std::uint16_t rowOffset = 0;  // steps of 16 bytes, 0..1023
  std::uint8_t row = 0;         // the row being played, also while a delay holds it
  std::uint8_t orderPosition = 0;
  std::uint8_t songLength = 0;
  std::uint8_t device = kNoSound;
  std::uint8_t endMode = 0;
  bool volumeSlidesOff = false;
  bool bigSampleMode = false;
  bool playing = false;
  bool stopFlag = false;
  std::uint8_t breakRow = 0;
  bool jumpPending = false;
  std::uint8_t patternDelay = 0;         // set by EEx on this row
  std::uint8_t patternDelayRunning = 0;  // rows still held
  bool patternLoopJump = false;
  std::uint8_t patternLoopRow = 0;  // where the pattern-loop jump goes
  std::uint8_t playedPosition = 0;  // the order position of the last row read
  std::uint32_t laps = 0;  // times the song went back to an earlier or the same order position
};

struct ModulePlayer {
  SongState song;
  ModuleMemory module;
  std::array<ChannelState, kChannels> channels{};
  std::array<Voice, kChannels> voices{};
  SoundDeviceTable devices = InitialSoundDeviceTable();
  SoundOutputState output;
  std::string fileName = "tAAA.mod";  // the name PlayModule was last given
  // Called on the interrupt side after each music tick (a player's trace); empty: nothing.
  std::function<void(const ModulePlayer&)> afterTick;
};

// Loads the module and starts it playing through the device at the rate. Returns kPlaying,
// kCannotRead, kAlreadyPlaying or kNoMemory. The name is a DOS name or a host path of any length.
int PlayModule(Machine& m, ModulePlayer& p, std::uint8_t device, std::uint16_t rate,
               bool volumeSlidesOff, std::uint8_t endMode, std::string_view fileName);
// When playing: stops the output, restores the timer and the DOS time, frees the module.
void StopMusic(Machine& m, ModulePlayer& p);
// The master volume of each channel, used from the next time the channel's volume is set.
void SetChannelVolumes(Machine& m, ModulePlayer& p, std::uint8_t v0, std::uint8_t v1,
                       std::uint8_t v2, std::uint8_t v3);

// Stops the music when it goes, however its scope is left (a Halt, a run-time error, the host
// ending the run), so that no timer interrupt reaches a player that is gone.
struct MusicStoppedAtEnd {
  Machine& machine;
  ModulePlayer& player;
  ~MusicStoppedAtEnd() { StopMusic(machine, player); }
};

}  // namespace lector::music
