// The scratch folder of a fuzz target: one per process, under the system's temporary folder.
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz_target.h"

namespace lector::fuzz {

namespace {

void RemoveScratchFolder() {
  std::error_code ec;
  // Errors go into ec, since an exception leaving an exit handler would terminate the process.
  std::filesystem::remove_all(ScratchFolder(), ec);
}

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("lector-fuzz-" + std::to_string(getpid()));
    // Process ids are reused, so a folder left under the same id is cleared first.
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    std::atexit(RemoveScratchFolder);
    return p;
  }();
  return folder;
}

void WriteScratchFile(const std::filesystem::path& name, std::span<const std::uint8_t> bytes) {
  // Truncation drops the tail of a longer earlier input; the stream closes on return, so a reader
  // can then open the complete file.
  std::ofstream out(ScratchFolder() / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace lector::fuzz
