// Code page 437 ⇄ UTF-8.
#include "platform/cp437.h"

#include "platform/cp437_table.h"

namespace lector {

// Converts between code page 437 bytes and UTF-8 through kCp437, which is indexed by byte. Towards
// UTF-8 each byte is one lookup; the other way each character is assembled and the table searched
// for it.
void AppendUtf8(std::string& out, char32_t c) {
  auto put = [&out](unsigned v) { out += static_cast<char>(static_cast<unsigned char>(v)); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) AppendUtf8(out, kCp437[static_cast<unsigned char>(b)]);
  return out;
}

std::optional<unsigned char> UnicodeToCp437(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<unsigned char>(c);
  // Byte 0 is never a result, and the lowest matching byte wins.
  for (unsigned b = 1; b < 256; ++b)
    if (b != 0x20 && kCp437[b] == c) return static_cast<unsigned char>(b);
  return std::nullopt;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    const std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : 4;
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1Fu) : len == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
    bool ok = i + len <= utf8.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto b = static_cast<unsigned char>(utf8[i + k]);
      ok = (b & 0xC0) == 0x80;
      // Each continuation byte adds six bits: for C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives
      // 0xE9.
      c = (c << 6) | (b & 0x3Fu);
    }
    const auto mapped = ok ? UnicodeToCp437(c) : std::nullopt;
    out += static_cast<char>(mapped.value_or('?'));
    // A malformed or cut-off sequence gives one '?' and skips a single byte, so decoding resumes
    // at the very next byte and a valid character there is not lost.
    i += ok ? len : 1;
  }
  return out;
}

}  // namespace lector
