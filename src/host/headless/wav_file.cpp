// Recording the output samples and writing them as an 8-bit WAV file.
#include "host/headless/wav_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "host/wav_header.h"

namespace lector::host {
namespace {

constexpr std::size_t kChunkBytes = 1 << 16;  // the data go to the file in pieces of this size

// Writes the samples' bytes (left, then right when stereo) through a buffer of kChunkBytes.
class DataWriter {
 public:
  DataWriter(std::ofstream& out, bool stereo) : out_(out), stereo_(stereo) {}
  void Put(std::span<const sound::Frame> frames) {
    const std::size_t perFrame = stereo_ ? 2 : 1;
    while (!frames.empty()) {
      if (used_ + perFrame > buffer_.size()) Flush();
      const std::size_t n = std::min(frames.size(), (buffer_.size() - used_) / perFrame);
      std::uint8_t* to = buffer_.data() + used_;
      if (stereo_) {
        for (std::size_t i = 0; i < n; ++i) {
          to[2 * i] = frames[i].left;
          to[2 * i + 1] = frames[i].right;
        }
      } else {
        for (std::size_t i = 0; i < n; ++i) to[i] = frames[i].left;
      }
      used_ += n * perFrame;
      frames = frames.subspan(n);
    }
  }
  void Flush() {
    out_.write(reinterpret_cast<const char*>(buffer_.data()), static_cast<std::streamsize>(used_));
    used_ = 0;
  }

 private:
  std::ofstream& out_;
  bool stereo_;
  std::array<std::uint8_t, kChunkBytes> buffer_{};
  std::size_t used_ = 0;
};

}  // namespace

void WavRecorder::Add(std::span<const sound::Frame> frames, int rateHz, bool timerRate) {
  if (frames.empty()) return;
  if (runs_.empty() || runs_.back().rate != rateHz || runs_.back().timerRate != timerRate)
    runs_.push_back({rateHz, timerRate, {}, 0});
  Run& run = runs_.back();
  for (std::span<const sound::Frame> rest = frames; !rest.empty();) {
    if (run.pieces.empty() || run.pieces.back().size() == Run::kPieceFrames) {
      run.pieces.emplace_back();
      run.pieces.back().reserve(Run::kPieceFrames);
    }
    std::vector<sound::Frame>& piece = run.pieces.back();
    const std::size_t n = std::min(rest.size(), Run::kPieceFrames - piece.size());
    piece.insert(piece.end(), rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(n));
    run.size += n;
    rest = rest.subspan(n);
  }
  // A whole block is looked at without stopping early, which the compiler does in vectors.
  bool differ = false;
  for (const sound::Frame& f : frames) differ |= f.left != f.right;
  stereo_ = stereo_ || differ;
}

int WavRecorder::Rate() const {
  const auto timer =
      std::find_if(runs_.begin(), runs_.end(), [](const Run& r) { return r.timerRate; });
  return timer != runs_.end() ? timer->rate : sound::kFixedFrameRate;
}

bool WavRecorder::Stereo() const {
  return stereo_;
}

// Hands `put` every run's frames on the file's time line, in order, as spans: runs at the file's
// rate as they are, others resampled to it by taking the nearest earlier frame.
template <typename Put>
void WavRecorder::OnFileTimeLine(int rate, Put put) const {
  std::size_t done = 0;  // frames
  double runStart = 0;   // seconds
  for (const Run& r : runs_) {
    if (r.rate == rate) {
      for (const std::vector<sound::Frame>& piece : r.pieces) put(std::span(piece));
      done += r.size;
    } else {
      const double runEnd = runStart + static_cast<double>(r.size) / r.rate;
      for (; static_cast<double>(done) / rate < runEnd; ++done) {
        const double from = (static_cast<double>(done) / rate - runStart) * r.rate;
        const auto i = static_cast<std::size_t>(std::max(from, 0.0));
        put(std::span<const sound::Frame>(&r[std::min(i, r.size - 1)], 1));
      }
    }
    runStart = static_cast<double>(done) / rate;
  }
}

bool WavRecorder::Write(const std::filesystem::path& file) const {
  const int rate = Rate();
  const bool stereo = Stereo();
  const std::uint32_t channels = stereo ? 2 : 1;
  std::size_t frames = 0;
  OnFileTimeLine(rate, [&frames](std::span<const sound::Frame> f) { frames += f.size(); });
  const auto dataBytes = static_cast<std::uint32_t>(frames * channels);
  const auto header = WavHeader(channels, static_cast<std::uint32_t>(rate), 8, dataBytes);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(header.data()), kWavHeaderBytes);
  DataWriter data(out, stereo);
  OnFileTimeLine(rate, [&data](std::span<const sound::Frame> f) { data.Put(f); });
  data.Flush();
  out.close();
  return !out.fail();
}

}  // namespace lector::host
