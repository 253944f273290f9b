// Writing and reading the bytes of a note file.
#include "tools/note_file_layout.h"

namespace lector {

namespace {

// Turns a note into file bytes and back, filtering only on the way in. The two directions are not
// exact inverses: writing goes through LineText, so a 219 becomes a plain space and, at the end of
// a line, no longer counts in its length once read back. Byte 255 survives both ways.
constexpr std::uint8_t kCr = 13, kLf = 10, kEndOfFile = 26;
constexpr std::uint8_t kLastTypable = 175;

std::uint8_t Shown(std::uint8_t b) {
  if (b < kNoteBlank) return kNoteBlank;
  if (b > kLastTypable && b != kTypedSpace && b != kTabBlank) return kNoteBlank;
  return b;
}

}  // namespace

std::vector<std::uint8_t> NoteFileBytes(const NoteBuffer& note) {
  std::vector<std::uint8_t> bytes;
  for (int line = 1; line <= kNoteLines; ++line) {
    const std::string text = LineText(note, line);
    const int length = LineLength(note, line);
    bytes.insert(bytes.end(), text.begin(), text.begin() + (length == 0 ? 1 : length));
    bytes.push_back(kCr);
    bytes.push_back(kLf);
  }
  bytes.push_back(kEndOfFile);
  return bytes;
}

void ReadNoteBytes(NoteBuffer& note, std::span<const std::uint8_t> bytes) {
  int line = 1;
  std::size_t pos = 0;  // index into the buffer
  std::size_t rowEnd = kNoteColumns;
  for (const std::uint8_t b : bytes) {
    if (b == kEndOfFile) return;
    if (b == kLf) {
      // Only LF moves the write position; CR just counts. After the first CR LF, line is 2, so pos
      // becomes 64 and rowEnd 128.
      pos = static_cast<std::size_t>((line - 1) * kNoteColumns);
      rowEnd = pos + kNoteColumns;
    } else if (b == kCr) {
      // Returning at the 16th CR keeps line at 16 or less, so pos never passes the end of the
      // array.
      if (++line > kNoteLines) return;
    } else if (pos < rowEnd) {
      note.bytes[pos++] = Shown(b);
    }
  }
}

}  // namespace lector
