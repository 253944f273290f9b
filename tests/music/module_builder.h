// Small module files for the tests: patterns of chosen cells and plain synthetic samples.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lector::music {

struct TestSample {
  std::uint16_t words = 0;  // length
  std::uint8_t volume = 64;
  std::uint16_t repeatStart = 0, repeatLength = 1;
};

struct TestModule {
  std::vector<std::uint8_t> order{0};
  std::uint8_t songLength = 1;
  std::vector<std::array<std::uint8_t, 1024>> patterns{1};
  std::vector<TestSample> samples{TestSample{1000}};  // samples 1..
  // Sets the cell of a row and channel: sample, period, effect and parameter.
  void Cell(std::size_t pattern, int row, int channel, int sample, int period, int effect,
            int parameter);
  std::vector<std::uint8_t> Bytes() const;
  // Writes the module into the test's temporary directory and returns its path.
  std::filesystem::path Write(const std::string& name) const;
};

}  // namespace lector::music
