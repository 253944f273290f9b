// Recording the output samples and writing them as an 8-bit WAV file.
#include "host/headless/wav_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace lector::host {
namespace {

void PutLe(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

void WavRecorder::Add(const sound::Frame& frame, int rateHz, bool timerRate) {
  if (runs_.empty() || runs_.back().rate != rateHz || runs_.back().timerRate != timerRate)
    runs_.push_back({rateHz, timerRate, {}});
  runs_.back().frames.push_back(frame);
}

int WavRecorder::Rate() const {
  const auto timer =
      std::find_if(runs_.begin(), runs_.end(), [](const Run& r) { return r.timerRate; });
  return timer != runs_.end() ? timer->rate : sound::kFixedFrameRate;
}

bool WavRecorder::Stereo() const {
  return std::any_of(runs_.begin(), runs_.end(), [](const Run& r) {
    return std::any_of(r.frames.begin(), r.frames.end(),
                       [](const sound::Frame& f) { return f.left != f.right; });
  });
}

bool WavRecorder::Write(const std::filesystem::path& file) const {
  const int rate = Rate();
  const bool stereo = Stereo();
  // Every run resampled to the file's rate on one time line.
  std::vector<sound::Frame> frames;
  double runStart = 0;  // seconds
  for (const Run& r : runs_) {
    if (r.rate == rate) {
      frames.insert(frames.end(), r.frames.begin(), r.frames.end());
    } else {
      const double runEnd = runStart + static_cast<double>(r.frames.size()) / r.rate;
      for (auto k = static_cast<std::int64_t>(frames.size());
           static_cast<double>(k) / rate < runEnd; ++k) {
        const double at = (static_cast<double>(k) / rate - runStart) * r.rate;
        const auto i = static_cast<std::size_t>(std::max(at, 0.0));
        frames.push_back(r.frames[std::min(i, r.frames.size() - 1)]);
      }
    }
    runStart = static_cast<double>(frames.size()) / rate;
  }
  const std::uint32_t channels = stereo ? 2 : 1;
  const auto dataBytes = static_cast<std::uint32_t>(frames.size() * channels);
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  PutLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, channels, 2);
  PutLe(out, static_cast<std::uint32_t>(rate), 4);
  PutLe(out, static_cast<std::uint32_t>(rate) * channels, 4);  // bytes per second
  PutLe(out, channels, 2);                                     // bytes per sample frame
  PutLe(out, 8, 2);
  out.write("data", 4);
  PutLe(out, dataBytes, 4);
  for (const sound::Frame& f : frames) {
    out.put(static_cast<char>(f.left));
    if (stereo) out.put(static_cast<char>(f.right));
  }
  return static_cast<bool>(out.flush());
}

}  // namespace lector::host
