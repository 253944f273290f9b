// Fuzz target: the headless host's script parser on the whole input, and the host options with
// the input's lines as the arguments.
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "host/headless/script.h"
#include "host/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lector::host;
  const std::string text(reinterpret_cast<const char*>(data), size);
  ParseScript(text, {640, 480});
  std::vector<std::string> args;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) args.push_back(line);
  ParseHostOptions(args);
  for (const std::string& a : args) ParseClock(a);
  return 0;
}
