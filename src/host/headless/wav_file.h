// The headless host's audio output: the machine's output samples as they come, written as a WAV
// file when the run ends.
//
// Model: samples come in runs of one rate (a program's timer routine at channel 0's rate, or the
// fixed rate while the BIOS routine holds the timer). The file's rate is the rate of the first run
// of a program's timer routine, rounded to the hertz, or the fixed rate when there was none;
// runs at other rates are resampled to it by taking the nearest earlier sample, so that the file
// keeps machine time. The file is 8-bit unsigned PCM, stereo when any sample's two sides differ,
// mono otherwise. Writing goes through a buffer; a failure anywhere, the last bytes and the
// closing of the file included (a full disk), makes the write fail.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "platform/sound/audio_clock.h"

namespace lector::host {

class WavRecorder {
 public:
  void Add(std::span<const sound::Frame> frames, int rateHz, bool timerRate);
  // False when the file cannot be written.
  bool Write(const std::filesystem::path& file) const;

  int Rate() const;
  bool Stereo() const;

 private:
  // Frames of one rate, in pieces of kPieceFrames that are filled in turn, so that recording
  // never copies what it holds.
  struct Run {
    static constexpr std::size_t kPieceFrames = std::size_t{1} << 16;
    int rate = sound::kFixedFrameRate;
    bool timerRate = false;
    std::vector<std::vector<sound::Frame>> pieces;
    std::size_t size = 0;
    const sound::Frame& operator[](std::size_t i) const {
      return pieces[i / kPieceFrames][i % kPieceFrames];
    }
  };
  template <typename Put>
  void OnFileTimeLine(int rate, Put put) const;

  std::vector<Run> runs_;
  bool stereo_ = false;  // a frame's two sides differed
};

}  // namespace lector::host
