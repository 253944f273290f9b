// Checks shared by the file operations: the pending error and the open state of a file, and the
// read-only attribute as the host keeps it.
#pragma once

#include <filesystem>
#include <system_error>

#include "platform/dos/dos.h"

namespace lector::dos {

// Whether an operation on an open file may go on: no error is pending and the file is open
// (else kFileNotOpen becomes the pending error).
inline bool Usable(Dos& d, const File& f) {
  if (d.ioResult != 0) return false;
  if (f.mode == OpenMode::closed) {
    d.ioResult = kFileNotOpen;
    return false;
  }
  return true;
}

// A host file without its owner's write permission is read-only to DOS. The host's own rules do
// not decide it, since a privileged host user may write anything.
inline bool IsReadOnly(const std::filesystem::path& p) {
  std::error_code ec;
  const auto perms = std::filesystem::status(p, ec).permissions();
  return !ec && (perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

}  // namespace lector::dos
