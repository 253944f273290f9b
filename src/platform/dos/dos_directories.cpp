// The current directory (GetDir, ChDir) and free disk space.
#include <limits>

#include "platform/dos/dos.h"
#include "platform/dos/dos_text.h"
#include "platform/dos/user_folder.h"

namespace lector::dos {

namespace {

namespace fs = std::filesystem;

// The letter of drive number n (0 = current, 1 = A); nothing for an invalid number.
std::optional<char> DriveLetter(const Dos& d, int drive) {
  if (drive == 0) return d.currentDrive;
  if (drive < 1 || drive > 26) return std::nullopt;
  return static_cast<char>('A' + drive - 1);
}

}  // namespace

std::string GetDir(const Dos& d, int drive) {
  const char letter = DriveLetter(d, drive).value_or(d.currentDrive);
  return std::string{letter, ':'} + (letter == d.currentDrive ? d.currentDirectory : "\\");
}

void ChDir(Dos& d, std::string_view path) {
  if (d.ioResult != 0) return;
  const ResolvedName r = ResolveDosName(d, path);
  std::error_code ec;
  if (r.error != 0) {
    d.ioResult = r.error;
    return;
  }
  if (r.printer || path.starts_with('/') || !fs::is_directory(r.host, ec)) {
    d.ioResult = kPathNotFound;
    return;
  }
  d.currentDrive = r.drive;
  // Appended piece by piece: GCC 12 misreads a literal prepended to a temporary as overlapping.
  d.currentDirectory.clear();
  for (const std::string& component : r.components) {
    d.currentDirectory += '\\';
    d.currentDirectory += UpperAscii(component);
  }
  if (d.currentDirectory.empty()) d.currentDirectory += '\\';
}

std::int64_t DiskFree(const Dos& d, int drive) {
  const auto letter = DriveLetter(d, drive);
  if (!letter) return -1;
  std::error_code ec;
  const fs::space_info space = fs::space(SpaceFolder(d, *letter), ec);
  if (ec) return -1;
  // The classic call counts in a 32-bit signed number.
  constexpr auto kMax = static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max());
  const std::uintmax_t available =
      d.diskSpace ? std::min<std::uintmax_t>(space.available, *d.diskSpace) : space.available;
  return static_cast<std::int64_t>(std::min(available, kMax));
}

}  // namespace lector::dos
