// ReplaceFile and the two halves it is made of: the temporary file written through the DOS
// services, then renamed over the target.
#include "book/replace_file.h"

#include <filesystem>
#include <system_error>

#include "platform/machine.h"

namespace lector {

std::string ReplacementName(std::string_view dosName) {
  const dos::SplitName parts = dos::FSplit(dosName);
  return parts.dir + parts.name + ".$$$";
}

int FinishReplacement(Machine& m, dos::File& temp, std::string_view dosName, bool complete) {
  dos::Dos& d = m.dos;
  dos::Close(m, temp);
  int error = dos::IOResult(d);
  if (error != 0) {
    // A pending error kept the close from running.
    dos::Close(m, temp);
    dos::IOResult(d);
  } else if (!complete) {
    error = dos::kDiskWriteError;
  }
  const std::filesystem::path tempPath = dos::ResolveDosName(d, ReplacementName(dosName)).target;
  std::error_code ec;
  if (error != 0) {
    std::filesystem::remove(tempPath, ec);
    return error;
  }
  // The host's rename replaces the old file in one step; DOS's own Rename refuses an existing
  // target.
  std::filesystem::rename(tempPath, dos::ResolveDosName(d, dosName).target, ec);
  if (ec) {
    std::filesystem::remove(tempPath, ec);
    return dos::kAccessDenied;
  }
  return 0;
}

int ReplaceFile(Machine& m, std::string_view dosName, std::span<const std::uint8_t> bytes) {
  dos::Dos& d = m.dos;
  const dos::ResolvedName target = dos::ResolveDosName(d, dosName);
  if (target.error != 0) return target.error;
  if (target.printer) return dos::kAccessDenied;
  dos::IOResult(d);
  dos::File f;
  dos::Assign(f, ReplacementName(dosName));
  dos::Rewrite(m, f, 1);
  dos::BlockWrite(m, f, bytes, bytes.size());
  return FinishReplacement(m, f, dosName, true);
}

}  // namespace lector
