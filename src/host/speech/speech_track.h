// What is being said, and mixing it into the host's audio beside the emulated devices' output.
//
// Model: one clip at a time; saying another cuts off the one before. Two ways to take it: by
// time (the headless recorder: the clip starts at a time on the output's time line and each
// output sample gets the speech due at its own time, so that the speech follows machine time),
// or as a stream (the window's audio thread: the clip plays from its start as the device asks for
// samples). The speech is resampled to the output's rate by linear interpolation and added to
// the output's level, clipped at its limits. Saying and stopping may come from another thread
// than the one that mixes.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "host/speech/speech_voice.h"
#include "platform/sound/audio_clock.h"

namespace lector::host {

class SpeechTrack {
 public:
  // Says clip from `atSeconds` on the output's time line (for MixTimed; the stream starts it at
  // once), cutting off what was said before.
  void Say(SpeechClip clip, double atSeconds);
  void Stop();
  // True while a clip is held (it may have been said to its end already).
  bool Holding() const;

  // Adds the speech due to 8-bit frames at `rate`, the first at `firstSeconds`.
  void MixTimed(std::span<sound::Frame> frames, int rate, double firstSeconds) const;
  // Adds the next stretch of speech to interleaved 16-bit stereo samples at `rate`.
  void MixStream(std::span<std::int16_t> stereo, int rate);

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const SpeechClip> clip_;
  double startSeconds_ = 0;        // MixTimed: where the clip starts on the output's time line
  std::int64_t streamFrames_ = 0;  // MixStream: the output frames the clip has been mixed into
};

// The clip's level at `seconds` from its start, interpolated between its samples; 0 outside it.
double SpeechLevelAt(const SpeechClip& clip, double seconds);

}  // namespace lector::host
