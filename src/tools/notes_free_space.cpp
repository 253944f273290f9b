// NotesFreeSpace, GroupedNumber and DirectoryShown.
#include "tools/notes_free_space.h"

#include <algorithm>
#include <limits>

#include "book/markup_codes.h"
#include "platform/up_case.h"
#include "reader/reader.h"

namespace lector {

namespace {

// Supplies the parts of the free-space line that DrawNotesWindow joins: a byte count, its grouped
// digits and the directory's text.
constexpr std::size_t kDirectoryShownLength = 28;

}  // namespace

std::int32_t NotesFreeSpace(Reader& reader) {
  const dos::Dos& d = reader.machine.dos;
  const std::string& notes = reader.state.notesDirectory;
  int drive = 0;
  if (!notes.empty()) {
    const std::string dir = dos::FSplit(notes).dir;
    if (dir.size() > 1 && dir[1] == ':') {
      const char letter = UpCase(dir[0]);
      // DiskFree counts drives from 1, so C gives 3; the 0 set above stands for the current drive.
      drive = letter - 'A' + 1;
    }
  }
  // Anything but a letter names no drive.
  if (drive < 0 || drive > 26) return -1;
  const std::int64_t free = dos::DiskFree(d, drive);
  // Capped before the cast: 3000000000 free bytes would turn negative in 32 bits and set off the
  // editor's low-space warning, but give 2147483647 here.
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(free, std::numeric_limits<std::int32_t>::max()));
}

std::string GroupedNumber(std::int32_t value) {
  // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32 bits.
  const std::string digits = std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // For 1234567 a dot goes in where 6 and then 3 digits remain, giving 1.234.567; the test on i
    // keeps 123 from starting with a dot.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += '.';
    text += digits[i];
  }
  return value < 0 ? "-" + text : text;
}

std::string DirectoryShown(std::string_view notesDirectory) {
  if (notesDirectory.empty()) return std::string(1, static_cast<char>(markup::kCyan)) + "DISCO";
  std::string shown(notesDirectory.substr(0, kDirectoryShownLength));
  if (notesDirectory.size() > kDirectoryShownLength) shown += "...";
  return shown;
}

}  // namespace lector
