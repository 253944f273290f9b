// LinearResampler: interpolation between the two oldest queued frames.
#include "host/linear_resampler.h"

#include <cmath>

namespace lector::host {
namespace {

// Put queues each side as floats from −1 to just under 1, with byte 128 as silence, and Pull
// interpolates between the two front frames while position_ tracks the fraction between them.
float Level(std::uint8_t v) {
  return (static_cast<float>(v) - 128.0f) / 128.0f;
}

}  // namespace

void LinearResampler::Put(std::span<const sound::Frame> frames, int rate) {
  // Queued frames belong to the old rate and would play at the wrong speed, so they are dropped.
  if (rate != rate_) {
    left_.clear();
    right_.clear();
    position_ = 0;
    rate_ = rate;
  }
  for (const sound::Frame& f : frames) {
    left_.push_back(Level(f.left));
    right_.push_back(Level(f.right));
  }
}

int LinearResampler::Available() const {
  if (left_.size() < 2 || rate_ <= 0 || outRate_ <= 0) return 0;
  // Frame k lies at position + k·step, which must stay before the newest queued frame.
  const double room = static_cast<double>(left_.size() - 1) - position_;
  // With 3 frames queued, position 0.5 and 22050 Hz to 44100 Hz, room is 1.5 and the result 3:
  // positions 0.5, 1.0 and 1.5.
  return room <= 0 ? 0 : static_cast<int>(std::ceil(room * outRate_ / rate_));
}

int LinearResampler::Pull(float* out, int frames) {
  const double step = rate_ > 0 && outRate_ > 0 ? static_cast<double>(rate_) / outRate_ : 0;
  int sounding = 0;
  for (int i = 0; i < frames; ++i) {
    float l = 0, r = 0;
    if (left_.size() >= 2) {
      const auto p = static_cast<float>(position_);
      l = left_[0] + (left_[1] - left_[0]) * p;
      r = right_[0] + (right_[1] - right_[0]) * p;
      position_ += step;
      // A step above 1 can pass several frames at once.
      while (position_ >= 1 && left_.size() >= 2) {
        left_.pop_front();
        right_.pop_front();
        position_ -= 1;
      }
      if (l != 0 || r != 0) ++sounding;
    }
    out[2 * i] = l;
    out[2 * i + 1] = r;
  }
  return sounding;
}

}  // namespace lector::host
