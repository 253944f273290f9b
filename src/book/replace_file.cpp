// ReplaceFile: a temporary file written through the DOS services, then renamed over the target.
#include "book/replace_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/machine.h"

namespace lector {

int ReplaceFile(Machine& m, std::string_view dosName, std::span<const std::uint8_t> bytes) {
  dos::Dos& d = m.dos;
  const dos::ResolvedName target = dos::ResolveDosName(d, dosName);
  if (target.error != 0) return target.error;
  if (target.printer) return dos::kAccessDenied;
  const dos::SplitName parts = dos::FSplit(dosName);
  const std::string tempName = parts.dir + parts.name + ".$$$";

  dos::IOResult(d);
  dos::File f;
  dos::Assign(f, tempName);
  dos::Rewrite(m, f, 1);
  dos::BlockWrite(m, f, bytes, bytes.size());
  dos::Close(m, f);
  const dos::ResolvedName temp = dos::ResolveDosName(d, tempName);
  std::error_code ec;
  if (const int error = dos::IOResult(d); error != 0) {
    dos::Close(m, f);
    dos::IOResult(d);
    std::filesystem::remove(temp.host, ec);
    return error;
  }
  // The host's rename replaces the old file in one step; DOS's own Rename refuses an existing
  // target.
  std::filesystem::rename(temp.host, target.host, ec);
  if (ec) {
    std::filesystem::remove(temp.host, ec);
    return dos::kAccessDenied;
  }
  return 0;
}

}  // namespace lector
