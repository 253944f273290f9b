// Book source text to bytes and back: escapes, line ends and the code page 437 mapping.
#include "authoring/source_text.h"

#include <charconv>
#include <optional>

#include "authoring/authoring_error.h"
#include "authoring/escape_names.h"
#include "book/markup_codes.h"
#include "platform/cp437.h"
#include "platform/cp437_table.h"

namespace lector {
namespace {

// Converts book source text in UTF-8 to the book's bytes and back. ParseSourceText drives a
// TextParser over the text, which sends each position to a handler for line ends, escapes or plain
// characters and throws with file and line at the first fault. WriteSourceText does the reverse
// and escapes whatever the parser would refuse or an editor could lose. Both directions share the
// escape name table and the code page mapping, so a new escape belongs in the table.
std::optional<std::uint8_t> ByteOfName(std::string_view name) {
  for (const EscapeName& e : kEscapeNames) {
    if (e.name == name) return e.byte;
  }
  return std::nullopt;
}

std::optional<std::string_view> NameOfByte(std::uint8_t b) {
  // The first entry for a byte wins, so the table's order decides which of several names is
  // written.
  for (const EscapeName& e : kEscapeNames) {
    if (e.byte == b) return e.name;
  }
  return std::nullopt;
}

// The byte of an escape's inside: a decimal number, 0x and hex digits, or a name.
std::optional<std::uint8_t> ByteOfEscape(std::string_view inside) {
  int base = 10;
  std::string_view digits = inside;
  if (inside.starts_with("0x")) {
    base = 16;
    digits.remove_prefix(2);
  }
  // A leading digit or 0x settles that it is a number, with no second try as a name: "65" and
  // "0x41" both give 65, while "256" and "12a" give nothing. A bare "0x" has no digits left and is
  // looked up as a name.
  if (!digits.empty() && ((digits[0] >= '0' && digits[0] <= '9') || base == 16)) {
    unsigned value = 0;
    const auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (ec != std::errc{} || end != digits.data() + digits.size() || value > 255)
      return std::nullopt;
    return static_cast<std::uint8_t>(value);
  }
  return ByteOfName(inside);
}

// Reads one UTF-8 character at text[pos], advancing pos; nothing when the bytes are not UTF-8.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& pos) {
  // The caller must make sure that pos lies inside the text. It moves only on success.
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    c = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  // Catches a character cut off by the end of the text before its later bytes are read.
  if (pos + extra >= text.size()) return std::nullopt;
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each following byte adds six bits: C3 A9 starts as 3 and becomes 3 · 64 + 0x29 = 0xE9, 'é'.
    c = (c << 6) | (next & 0x3Fu);
  }
  pos += extra + 1;
  return c;
}

std::string Hex(char32_t c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "U+";
  // Four digits up to U+FFFF and six beyond, so 0xE9 gives U+00E9 and 0x1F600 gives U+01F600.
  for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) out += kDigits[(c >> shift) & 0xF];
  return out;
}

struct TextParser {
  std::string_view text;
  // Held by reference, so the name must outlive the parser.
  const std::string& fileName;
  std::size_t pos = 0;
  int line = 1;
  std::vector<std::uint8_t> out;

  [[noreturn]] void Fail(const std::string& what) const {
    throw AuthoringError(fileName + ":" + std::to_string(line) + ": " + what);
  }

  // Leaves pos alone, because the source line end is one or two bytes long and only Run knows
  // which.
  void LineEnd() {
    out.push_back(markup::kCarriageReturn);
    out.push_back(markup::kLineFeed);
    ++line;
  }

  void Escape() {
    // A doubled brace stands for one literal brace and must be tested first, or it would be read
    // as the start of an escape.
    if (pos + 1 < text.size() && text[pos + 1] == '{') {
      out.push_back('{');
      pos += 2;
      return;
    }
    // The search stops at a line end too, so a forgotten brace is reported on its own line instead
    // of swallowing text up to the next '}'.
    const std::size_t close = text.find_first_of("}\n", pos + 1);
    if (close == std::string_view::npos || text[close] != '}') Fail("escape '{' is not closed");
    const std::string_view inside = text.substr(pos + 1, close - pos - 1);
    const std::optional<std::uint8_t> b = ByteOfEscape(inside);
    if (!b) Fail("unknown escape {" + std::string(inside) + "}");
    out.push_back(*b);
    pos = close + 1;
  }

  void Character() {
    const std::size_t start = pos;
    const std::optional<char32_t> c = NextCharacter(text, pos);
    if (!c) Fail("the text is not UTF-8");
    const std::string shown(text.substr(start, pos - start));
    // A tab or a carriage return without a line feed ends up here as well and is refused.
    if (*c < 0x20 || *c == 0x7F) Fail("control character " + Hex(*c) + ": write it as {N}");
    const std::optional<unsigned char> b = UnicodeToCp437(*c);
    // The graphic forms of the control bytes are refused: typed by accident they would end a
    // message area or a chapter.
    if (!b || *b < 0x20)
      Fail("character '" + shown + "' (" + Hex(*c) + ") is not in code page 437");
    out.push_back(*b);
  }

  void Run() {
    while (pos < text.size()) {
      const char ch = text[pos];
      if (ch == '\n') {
        LineEnd();
        ++pos;
      } else if (ch == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
        LineEnd();
        pos += 2;
      } else if (ch == '{') {
        Escape();
      } else {
        Character();
      }
    }
  }
};

}  // namespace

std::vector<std::uint8_t> ParseSourceText(std::string_view utf8, const std::string& fileName) {
  // Drops one final line end, the one WriteSourceText adds, so that a round trip adds no bytes:
  // "a\n" gives just 'a', "a\n\n" gives 'a', CR, LF.
  if (utf8.ends_with("\r\n")) {
    utf8.remove_suffix(2);
  } else if (utf8.ends_with('\n')) {
    utf8.remove_suffix(1);
  }
  TextParser parser{utf8, fileName, 0, 1, {}};
  parser.Run();
  // The move is spelled out because a member of a local object would otherwise be copied on
  // return.
  return std::move(parser.out);
}

std::string WriteSourceText(std::span<const std::uint8_t> bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint8_t b = bytes[i];
    // True at the end of the text or before a CR LF pair. A space there is written as {sp}, since
    // it would be invisible in the source and easily stripped.
    const bool lineEndFollows =
        i + 1 == bytes.size() || (i + 2 < bytes.size() && bytes[i + 1] == markup::kCarriageReturn &&
                                  bytes[i + 2] == markup::kLineFeed);
    // Only the pair becomes a line end; a lone CR or LF falls through and is written as an escape.
    if (b == markup::kCarriageReturn && i + 1 < bytes.size() && bytes[i + 1] == markup::kLineFeed) {
      out += '\n';
      ++i;
    } else if (b == ' ') {
      out += lineEndFollows ? "{sp}" : " ";
    } else if (b == '{') {
      out += "{{";
    } else if (const std::optional<std::string_view> name = NameOfByte(b)) {
      out += '{';
      out += *name;
      // Names come before numbers, so a control byte without a name is written in decimal, as 1 is
      // by {1}.
      out += '}';
    } else if (b < 0x20 || b == 0x7F) {
      out += '{' + std::to_string(b) + '}';
    } else {
      AppendUtf8(out, kCp437[b]);
    }
  }
  out += '\n';
  return out;
}

}  // namespace lector
