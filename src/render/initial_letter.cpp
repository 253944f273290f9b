// DrawInitialLetter: the large initial letter of code 0xDA, stretched over the line and the
// lines around it.
#include <algorithm>
#include <array>
#include <string>

#include "book/markup_codes.h"
#include "reader/reader.h"
#include "render/decorations.h"
#include "render/line_state.h"

namespace lector {
namespace {

constexpr std::size_t kDigitCount = 6;
constexpr int kMaxLetterWidth = 80;

// A digit of the code, or its fallback when it lies outside 0..limit (a byte that is no digit
// reads as one outside).
int DigitOr(const LineState& line, std::size_t i, int limit, int fallback) {
  const int v = i < line.text.size() ? HexDigitValue(line.At(i)) : -1;
  return v >= 0 && v <= limit ? v : fallback;
}

// The places of the letter and its six digits after the code. A search hit marked on the letter
// puts highlight codes among them; those are dropped (set to 0), so that the letter and its
// digits are read as written and no code is taken for the letter.
std::array<std::size_t, 1 + kDigitCount> LetterAndDigits(LineState& line) {
  std::array<std::size_t, 1 + kDigitCount> at{};
  std::size_t i = line.position + 1;
  for (std::size_t& place : at) {
    while (i < line.text.size() && markup::IsHighlightCode(line.At(i))) line.Set(i++, 0);
    place = i++;
  }
  return at;
}

}  // namespace

void DrawInitialLetter(Reader& reader, LineState& line) {
  const auto at = LetterAndDigits(line);
  const std::size_t letterAt = at[0];
  if (letterAt >= line.text.size()) return;
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const ColourScheme& colours = reader.colours;
  const int kind = DigitOr(line, at[1], 9, 1);
  const int c = DigitOr(line, at[2], 15, colours.inkColour);
  const int weight = DigitOr(line, at[3], 4, 4);
  const int dx = DigitOr(line, at[4], 9, 1);
  const int dy = DigitOr(line, at[5], 9, 1);
  const int n = DigitOr(line, at[6], 20, 6);
  // The digits keep the letter's room on the line as six empty cells.
  for (std::size_t i = 1; i < at.size(); ++i) line.Set(at[i], markup::kFiller);

  const std::string letter(1, static_cast<char>(line.At(letterAt)));
  const int x0 = graph::GetX(g) + 2, y0 = graph::GetY(g);
  const int colour = graph::GetColor(g);
  const int w = std::min(MarkupTextWidth(reader, "a") * n, kMaxLetterWidth);
  // Below the line's top the letter reaches two lines down, kept clear of the bottom bar; above
  // it one line or half a line by kind, kept clear of the title bar.
  int down = 2 * s.lineHeight;
  while (down > 0 && y0 + down + 1 >= s.maxY - s.barHeight) --down;
  int up = kind == 1 || kind == 2 || kind == 5   ? s.lineHeight
           : kind == 3 || kind == 4 || kind == 6 ? s.lineHeight / 2
                                                 : 0;
  while (up > 0 && y0 - up < s.barHeight) --up;
  const bool twoColours = TwoColours(colours);
  const auto letterAtOffset = [&](int w8, int ox, int oy) {
    FitTextInBox(reader, letter, w8, 1, x0 + ox, x0 + w + ox, y0 - up + oy, y0 + down + oy);
  };
  if ((kind == 5 || kind == 6) && (c != colours.inkColour || twoColours)) {
    // An outline: the letter six times around its place, then the letter itself over it.
    if (twoColours) graph::SetColor(g, colours.inkColour);
    for (int ox : {-2, 2})
      for (int oy : {-1, 0, 1}) letterAtOffset(2, ox, oy);
    graph::SetColor(g, twoColours ? colours.paperColour : c);
  }
  letterAtOffset(weight, 0, 0);
  if ((kind == 2 || kind == 4) && !twoColours && graph::GetColor(g) != c) {
    // A shadow: the letter drawn first is the shadow of this one.
    graph::SetColor(g, c);
    letterAtOffset(weight, -dx, -dy);
  }
  line.Set(letterAt, 0);
  line.position = letterAt;
  graph::SetColor(g, colour);
}

}  // namespace lector
