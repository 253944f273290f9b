// The free-space line of the notes editor: the free bytes on the drive of the notes directory,
// the directory as the line shows it, and the number with its groups of three digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lector {

struct Reader;

// DiskFree of the drive that the notes directory names ("X:" at its start), else of the current
// drive; −1 for an invalid drive. Counted in 32 bits as DOS does: larger disks give the largest
// 32-bit count.
std::int32_t NotesFreeSpace(Reader& reader);

// The decimal number with a "." before each group of three digits counted from the right.
std::string GroupedNumber(std::int32_t value);

// The first 28 characters of the notes directory, with "..." after them when it is longer; for
// an empty notes directory the markup code 20 and "DISCO".
std::string DirectoryShown(std::string_view notesDirectory);

}  // namespace lector
