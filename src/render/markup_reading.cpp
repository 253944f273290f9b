// ReadOperand and the token values, the paragraph-end test, the page header and the display
// conditions.
#include "render/markup_reading.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "book/chapter.h"
#include "book/markup_codes.h"
#include "reader/random.h"
#include "reader/reader.h"

namespace lector {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A signed decimal number of 16 bits ("+" or "-" may lead); nothing for anything else.
std::optional<int> SignedNumber(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  // An empty text or a sign alone is no number.
  if (i == text.size()) return std::nullopt;
  int value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so a long run of digits cannot overflow the int. 32768 still passes
    // here because -32768 is valid; the test after the sign is applied rejects the positive one.
    if (value > 32768) return std::nullopt;
  }
  value = negative ? -value : value;
  if (value > 32767) return std::nullopt;
  return value;
}

// The symbolic positions, relative to the screen centre, and the symbolic colours.
std::optional<int> SymbolValue(Reader& reader, std::string_view name) {
  const ScreenMetrics& s = reader.screen;
  const RenderState& r = reader.render;
  const ColourScheme& c = reader.colours;
  const bool twoColours = TwoColours(c);
  // Offsets count from the centre because the caller adds it back: with centreX 320, "mx0" is -320
  // and lands on column 0.
  if (name == "mx0") return -s.centreX;
  if (name == "mxc") return 0;
  if (name == "mxd") return r.columnLeft + r.lineWidth - s.centreX;
  if (name == "mxi") return r.columnLeft - s.centreX;
  if (name == "mxx") return s.maxX - s.centreX;
  if (name == "myT") return -s.centreY;
  if (name == "myc") return 0;
  if (name == "myb") return s.maxY - s.barHeight - s.centreY;
  if (name == "myB" || name == "myx") return s.maxY - s.centreY;
  if (name == "myt") return s.barHeight - s.centreY;
  if (name == "coF") return c.paperColour;
  if (name == "coL") return c.inkColour;
  if (name == "cof") return twoColours ? c.paperColour : reader.text.accentColour;
  if (name == "col") return twoColours ? c.inkColour : reader.text.accentColour;
  if (name == "coX") return c.colourClass;
  // Drawn anew at each reading, so the same token can give different colours.
  if (name == "coR") return Random(reader, c.colourClass);
  return std::nullopt;
}

// "lNN" lands on line NN exactly after the vertical scaling; "LNN" is that line unscaled.
std::optional<int> LineValue(const Reader& reader, std::string_view token, int lineStep) {
  // Just the two characters after the letter count; a single digit is enough.
  const std::string_view digits = token.substr(1, 2);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
  const int line = *SignedNumber(digits);
  // With a step of 10, textTop 20 and centreY 100, "L03" gives 2 * 10 + 20 - 100 = -60. At a
  // yScale of 0.5, "l03" gives -120, which scaling brings back to -60.
  const int y = (line - 1) * lineStep + reader.render.textTop - reader.screen.centreY;
  if (token[0] == 'L') return y;
  // A scale of 0 or less would make the division below meaningless, so 1 stands in for it.
  const double scale = reader.screen.yScale > 0 ? reader.screen.yScale : 1.0;
  return static_cast<int>(std::lround(y / scale));
}

std::optional<int> BaseValue(Reader& reader, std::string_view base, int lineStep) {
  if (base.empty()) return std::nullopt;
  if (base[0] == '-' || IsDigit(base[0])) return SignedNumber(base);
  if (base[0] == 'l' || base[0] == 'L') return LineValue(reader, base, lineStep);
  return SymbolValue(reader, base);
}

}  // namespace

std::uint8_t TextByteAt(const Reader& reader, std::uint8_t key, std::size_t i) {
  if (i >= reader.chapter.bytes.size()) return 0;
  return DecodedByte(reader.chapter, i, key);
}

std::string ReadOperandToken(const Reader& reader, MarkupCursor& cursor, std::uint8_t terminator) {
  const std::size_t end = std::min(cursor.end, reader.chapter.bytes.size());
  std::string token;
  // The position moves first and the test looks one byte ahead. From a code followed by "12,", the
  // loop takes "1", sees "2", takes it, sees the comma and stops.
  while (cursor.position + 1 < end) {
    ++cursor.position;
    // Bytes past the limit are dropped but still passed over, so a long operand does not shift the
    // ones after it.
    if (token.size() < kOperandTokenLength)
      token.push_back(static_cast<char>(TextByteAt(reader, cursor.key, cursor.position)));
    if (cursor.position + 1 >= end) break;
    const std::uint8_t next = TextByteAt(reader, cursor.key, cursor.position + 1);
    if (next == terminator || next == markup::kPageEndLine) break;
  }
  // Onto the terminator, or onto the page end when the page ran out first.
  cursor.position = std::min(cursor.position + 1, end);
  return token;
}

std::int16_t OperandValue(Reader& reader, std::string_view token, int lineStep) {
  // A sign in the fourth character starts an offset added to what the first three give.
  const bool offset = token.size() >= 4 && (token[3] == '+' || token[3] == '-');
  // "mxc+10" splits into "mxc" and "+10" and gives 10; "-12-5" gives -17. A sign elsewhere starts
  // no offset: "12+5" is no number as a whole and gives 0.
  const std::optional<int> base = BaseValue(reader, offset ? token.substr(0, 3) : token, lineStep);
  // A malformed offset counts as 0 and leaves the base standing.
  const int added = offset ? SignedNumber(token.substr(3)).value_or(0) : 0;
  return static_cast<std::int16_t>(base.value_or(0) + added);
}

// Each call starts on the terminator where the last one stopped, so callers must read the operands
// in their written order, and read unwanted ones too.
std::int16_t ReadOperand(Reader& reader, MarkupCursor& cursor, std::uint8_t terminator) {
  return OperandValue(reader, ReadOperandToken(reader, cursor, terminator), cursor.lineStep);
}

bool EndsParagraph(const Reader& reader, std::uint8_t key, std::size_t crOffset) {
  if (crOffset + 4 > kChapterBufferSize) return false;
  // The offset skips the CR and its LF to reach the start of the next line.
  const std::uint8_t first = TextByteAt(reader, key, crOffset + 2);
  const std::uint8_t second = TextByteAt(reader, key, crOffset + 3);
  switch (first) {
    case ' ':
    case markup::kNextColumn:
      // One space alone does not end a paragraph: the second byte must be a space too. The codes
      // below decide by the first byte alone.
      return second == ' ';
    case markup::kCarriageReturn:
    case markup::kBoxMark:
    case markup::kDoubleRule:
    case markup::kParagraph:
    case markup::kIndent:
    case markup::kPageEndLine:
    case markup::kPictureBox:
      return true;
    default:
      return false;
  }
}

bool DisplayConditionHolds(const Reader& reader, int condition) {
  const ScreenMetrics& s = reader.screen;
  const bool vga = reader.state.graphDriver == graph::VGA;
  switch (condition) {
    case 0:
      return TwoColours(reader.colours);
    case 1:
      return !TwoColours(reader.colours);
    case 2:
      return ShortScreen(s);
    case 3:
      return !ShortScreen(s);
    case 4:
      // Conditions 4 and 5 are not opposites: a maxX of 639 meets 4, 719 meets 5, and exactly 640
      // meets neither.
      return s.maxX < 640;
    case 5:
      return s.maxX > 640;
    case 6:
      return reader.render.focusMode;
    case 7:
      return vga;
    case 8:
      return !vga;
    default:
      return false;
  }
}

PageHeader ReadPageHeader(const Reader& reader, std::uint8_t key, std::size_t pageStart,
                          std::size_t pageEnd) {
  PageHeader header;
  header.textStart = pageStart;
  const std::uint8_t first = TextByteAt(reader, key, pageStart);
  header.titleCard = first == markup::kTitleCard;
  // Without a count byte before the page end the defaults stand and the text starts at the page's
  // first byte. A title card also returns here, with its byte still part of the text.
  if (first != markup::kLinesHeader || pageStart + 1 >= pageEnd) return header;
  // Adding 256 keeps the difference from going negative before the remainder: a byte of 48 gives
  // 276 % 256 = 20 lines. The lower bound of 1 also keeps the division by n below from dividing by
  // zero.
  const int n =
      std::max(1, (TextByteAt(reader, key, pageStart + 1) + 256 - markup::kLineCountBias) % 256);
  const ScreenMetrics& s = reader.screen;
  header.lineCount = true;
  header.textStart = pageStart + 2;
  header.maxLines = n;
  if (!ShortScreen(s)) {
    // With maxY 479, bars of 20 and 20 lines, the step is 439 / 22 = 19 and the text starts at 39.
    // Rounding down keeps the last row above the lower bar.
    header.rowHeight = (s.maxY - 2 * s.barHeight) / (n + 2);
    header.textTop = s.barHeight + header.rowHeight;
  } else {
    header.rowHeight = (s.maxY - s.barHeight) / n;
    header.textTop = s.barHeight;
  }
  return header;
}

}  // namespace lector
