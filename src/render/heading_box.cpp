// The heading box of code 0xC7: the heading stretched into a framed band across the page.
#include <cmath>
#include <string>

#include "book/markup_codes.h"
#include "reader/reader.h"
#include "render/decorations.h"
#include "render/frames.h"
#include "render/line_state.h"
#include "render/page_geometry.h"
#include "render/saved_drawing.h"

namespace lector {
namespace {

constexpr std::size_t kMaxHeadingLength = 80;

// The text after the first 0xCC or 0xC7 of the line, without highlight codes: the heading is
// fitted into its box as one stroked text, so a search hit marked in it would otherwise show as
// the glyphs of those bytes; the heading with a hit is drawn as the plain heading.
std::string HeadingText(const LineState& line) {
  constexpr char kMarks[] = {static_cast<char>(markup::kHighlightOn),
                             static_cast<char>(markup::kHeadingBox)};
  const std::size_t mark = line.text.find_first_of(std::string_view(kMarks, 2));
  if (mark == std::string::npos) return {};
  std::string heading;
  for (std::size_t i = mark + 1; i < line.text.size() && heading.size() < kMaxHeadingLength; ++i)
    if (!markup::IsHighlightCode(line.At(i))) heading += line.text[i];
  return heading;
}

}  // namespace

void DrawHeadingBox(Reader& reader, LineState& line) {
  graph::Graph& g = reader.machine.graph;
  const SavedDrawing saved(g);
  const ScreenMetrics& s = reader.screen;
  const ColourScheme& colours = reader.colours;
  const bool twoColours = TwoColours(colours);
  const std::string heading = HeadingText(line);
  const int weight = heading.size() > 32 ? 1 : 2;
  const int x = line.x, gy = graph::GetY(g);
  const int right = s.maxX - x;
  const int h = static_cast<int>(std::lround(2.5 * s.lineHeight));
  graph::SetColor(g, 0);
  graph::SetFillStyle(g, graph::SolidFill, 0);
  if (!twoColours) {
    graph::SetFillStyle(g, graph::SolidFill, colours.fillColour);
    // The frame is 60 rows tall on a 350-line screen and scaled on the others, as the heading
    // is: at 480 lines its descenders would hang below a frame of 60 rows.
    DrawFrame3D(reader, x - 4, gy - 4, right + 4, gy + ScaleY(reader, 56), colours.lightEdgeColour,
                colours.shadowEdgeColour, 3);
    graph::SetColor(g, 0);
    FitTextInBox(reader, heading, weight, 1, x, right, gy, gy + h);  // the dark shadow
  }
  if (twoColours) {
    graph::SetColor(g, colours.inkColour & 1);
    graph::SetFillStyle(g, graph::SolidFill, colours.inkColour);
    // A band of dotted lines behind the heading, within the four lines a heading keeps to
    // itself: scaled to a 200-line screen it would reach into the text below.
    graph::SetLineStyle(g, graph::UserBitLn, 0x8888, graph::NormWidth);
    for (int m = -3; m <= ScaleY(reader, 20) && 2 * m + 11 < 4 * s.lineHeight; ++m)
      graph::Line(g, x - 5, gy + 2 * m + 11, right + 3, gy + 2 * m + 11);
    graph::SetLineStyle(g, graph::SolidLn, 0, graph::NormWidth);
  } else {
    graph::SetFillStyle(g, graph::SolidFill, reader.text.accentColour);
    graph::SetColor(g, reader.text.accentColour);
  }
  for (int dy : {1, 2}) FitTextInBox(reader, heading, 1, 1, x + 1, right + 1, gy + dy, gy + h + dy);
  saved.Restore();
}

}  // namespace lector
