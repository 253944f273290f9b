// Writing the test modules in the tracker file layout.
#include "module_builder.h"

#include <fstream>

namespace lector::music {

// Lays a module out in memory: a 1084-byte header, 1024 bytes for each pattern, then the sample
// data, with two-byte numbers stored high byte first. Cell edits a pattern in place, so its calls
// come before Bytes, whose result Write saves.
void TestModule::Cell(std::size_t pattern, int row, int channel, int sample, int period, int effect,
                      int parameter) {
  // Four channels of four bytes make a row: row 2, channel 1 starts at byte 36.
  auto at = static_cast<std::size_t>(row * 16 + channel * 4);
  std::array<std::uint8_t, 1024>& p = patterns[pattern];
  // The sample number is split over two bytes: 17 puts 0x10 here and 0x10 in the top half of the
  // third byte.
  p[at] = static_cast<std::uint8_t>((sample & 0x10) | (period >> 8 & 0x0F));
  p[at + 1] = static_cast<std::uint8_t>(period & 0xFF);
  p[at + 2] = static_cast<std::uint8_t>((sample & 0x0F) << 4 | (effect & 0x0F));
  p[at + 3] = static_cast<std::uint8_t>(parameter);
}

std::vector<std::uint8_t> TestModule::Bytes() const {
  std::vector<std::uint8_t> b(1084, 0);
  auto word = [&b](std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
  };
  for (std::size_t n = 0; n < samples.size(); ++n) {
    // Records are 30 bytes long, so the second sample's length is at 72.
    const std::size_t at = 20 + 30 * n + 22;
    word(at, samples[n].words);
    b[at + 3] = samples[n].volume;
    word(at + 4, samples[n].repeatStart);
    word(at + 6, samples[n].repeatLength);
  }
  b[950] = songLength;
  // At most 128 entries fit before the tag at 1080.
  for (std::size_t i = 0; i < order.size(); ++i) b[952 + i] = order[i];
  b[1080] = 'M', b[1081] = '.', b[1082] = 'K', b[1083] = '.';
  for (const auto& p : patterns) b.insert(b.end(), p.begin(), p.end());
  for (const TestSample& s : samples) {
    for (std::size_t i = 0; i < std::size_t{s.words} * 2; ++i) {
      b.push_back(static_cast<std::uint8_t>(i % 32 < 16 ? 100 : -100));  // a square wave
    }
  }
  return b;
}

std::filesystem::path TestModule::Write(const std::string& name) const {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("lector_" + name);
  const std::vector<std::uint8_t> bytes = Bytes();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace lector::music
