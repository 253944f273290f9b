// The metrics of the text styles and the width of a markup text.
#include <string>

#include "book/markup_codes.h"
#include "reader/reader.h"
#include "render/text_style_tables.h"
#include "render/text_styles.h"

namespace lector {
namespace {

// Codes that take no room, alone; bytes 5 and 0xF4 take none either, though no code uses them.
bool SkippedAlone(std::uint8_t b) {
  switch (b) {
    case 5:
    case markup::kPenHome:
    case markup::kDark:
    case markup::kSoftHyphen:
    case markup::kUp3:
    case markup::kDown3:
    case markup::kHighlightOn:
    case markup::kUnderline:
    case markup::kHighlightOff:
    case markup::kPageEndLine:
    case markup::kBandEnd:
    case markup::kUp2:
    case markup::kDown2:
    case 0xF4:
      return true;
    default:
      return b >= markup::kLink && b <= markup::kEndOfFile;
  }
}

// Codes that take no room together with the byte after them.
bool SkippedWithOperand(std::uint8_t b) {
  return b == markup::kStyle || b == markup::kLineStyle || b == markup::kAccent ||
         b == markup::kInitial || b == markup::kBand;
}

// The characters of text that take room: codes 2 and 29 drop their operand through the next "."
// and one byte more, the codes with one operand byte drop it, the other codes drop themselves.
std::string MeasuredCopy(std::string_view text) {
  std::string copy;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    if (b == markup::kMessage || b == markup::kIf) {
      const std::size_t stop = text.find('.', i + 1);
      if (stop == std::string_view::npos) break;
      i = stop + 1;
    } else if (SkippedWithOperand(b)) {
      ++i;
    } else if (!SkippedAlone(b)) {
      copy.push_back(text[i]);
    }
  }
  return copy;
}

}  // namespace

std::uint16_t MarkupTextWidth(Reader& reader, std::string_view text) {
  const std::string copy = MeasuredCopy(text);
  const graph::Graph& g = reader.machine.graph;
  const int count = static_cast<int>(copy.size());
  int width = 0;
  switch (reader.text.currentTextStyle) {
    case 0:
    case 3:
    case 6:
    case 7:
    case 10:
    case 11:
    case 12:
      width = 8 * count;
      break;
    case 5:
    case 13:
      width = 6 * count;
      break;
    case 8:
      width = 16 * count;
      break;
    case 2:
      // The small font with the user size in force is measured at 95 % of its width.
      width = graph::TextWidth(g, copy);
      if (g.text.charSize == graph::UserCharSize) width = width * 95 / 100;
      break;
    default:
      width = graph::TextWidth(g, copy);
  }
  return static_cast<std::uint16_t>(width);
}

int StrokedUnderlineRow(const Reader& reader, int penY, int b) {
  return penY + 2 * b + reader.screen.lineHeight + 2;
}

LineRows SmallFontLineRows(const Reader& reader, int penY, int b) {
  const int underline = StrokedUnderlineRow(reader, penY, b);
  return {underline - reader.screen.lineHeight + 1, underline};
}

TextStyleMetrics StyleMetrics(Reader& reader, int style) {
  const graph::Graph& g = reader.machine.graph;
  const bool known = style >= 0 && style < kStyleCount;
  const TextStyleRow& row = kTextStyleTable[static_cast<std::size_t>(known ? style : 14)];
  const bool centre = g.text.vert == graph::CenterText;
  const std::size_t column = (!ShortScreen(reader.screen) ? 0u : 2u) + (centre ? 0u : 1u);
  TextStyleMetrics m{row.advance, row.baseline[column], row.height};
  if (m.advance == kWidthOfA) m.advance = MarkupTextWidth(reader, "a");
  if (m.height == kHeightOfT) m.height = graph::TextHeight(g, "T");
  return m;
}

}  // namespace lector
