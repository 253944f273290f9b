// DrawRosetteFigure and DrawRosette: page figure e, a rosette of random petals beside a framed
// list of eighteen messages, started by a key.
#include <array>
#include <cmath>
#include <numbers>

#include "book/messages.h"
#include "pictures/drawn_figures.h"
#include "pictures/figure_drawing.h"
#include "pictures/figure_messages.h"
#include "pictures/shapes.h"
#include "platform/console/console.h"
#include "reader/keyboard.h"
#include "reader/random.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/page_geometry.h"
#include "render/text_box.h"
#include "render/text_styles.h"

namespace lector {
namespace {

// Waits for a key, then paints from back to front: the rosette, a cleared box over it, the frame,
// the list and an arrow. DrawRosette stacks layers of petals from the largest to the smallest. For
// each layer DrawPetals turns one five-point shape round the centre, first as it was drawn at
// random, then mirrored by negating its angles. Petals are kept in polar form, so turning one only
// adds to its angles.
constexpr int kPetalPoints = 5;
constexpr int kArrowRight = 6;
constexpr double kArrowScale = 12;

struct Petal {
  std::array<double, kPetalPoints> angle;
  std::array<double, kPetalPoints> radius;
};

// The petal drawn c times around the centre, one copy per step of 2π / c.
void DrawPetals(graph::Graph& g, const Petal& petal, int x0, int y0, int c, double phi,
                double aspect) {
  const double step = std::numbers::pi / c;
  std::array<graph::PointType, kPetalPoints + 1> points{};
  for (int j = 1; j <= c; ++j) {
    for (std::size_t i = 0; i < kPetalPoints; ++i) {
      // With c = 6 the copies turn by 60°, 120° and so on to 360°, and phi shifts them all. Only y
      // takes the aspect, which keeps the rosette round where pixels are not square.
      const double a = 2 * j * step + phi + petal.angle[i];
      points[i] = {x0 + Round(std::cos(a) * petal.radius[i]),
                   y0 + Round(std::sin(a) * petal.radius[i] * aspect)};
    }
    // DrawPoly joins just the points it is given, so the first is repeated to close the outline.
    points[kPetalPoints] = points[0];
    graph::FillPoly(g, std::span(points).first(kPetalPoints));
    graph::DrawPoly(g, points);
  }
}

// The list's lines on screens of more than 200 lines: the extra room before some of them.
int ExtraRoomBefore(int line) {
  switch (line) {
    case 6:
    case 8:
    case 11:
    case 13:
    case 18:
      return 6;
    case 17:
      return 4;
    default:
      return 0;
  }
}

bool BrightLine(int line) {
  return line == 1 || line == 2 || line == 5 || line == 17;
}

}  // namespace

void DrawRosette(Reader& reader, int x0, int y0, int c, int d, double phi, double aspect) {
  Machine& m = reader.machine;
  graph::Graph& g = m.graph;
  const int colourClass = reader.colours.colourClass;
  const bool twoColours = TwoColours(reader.colours);
  // Fewer petals get more layers: 21 to 25 for c = 6, 11 to 15 for c = 16. c must not be 0.
  const int layers = 100 / c + Random(reader, 5) + 5;
  int previous = 0;
  for (int k = layers; k >= 1; --k) {
    // A waiting key ends the figure quickly and stays for the page to read.
    if (console::KeyPressed(m)) continue;
    if (twoColours) {
      // Solid three times in four, else one of the patterns 9 to 11.
      const int a = Random(reader, 2), b = Random(reader, 2), p = 8 + Random(reader, 3);
      graph::SetFillStyle(g, 1 + a * b * p, previous);
    } else {
      graph::SetFillStyle(g, graph::SolidFill, previous);
    }
    // Drawn again until it differs from the fill, or the petal's edge would vanish.
    int outline = Random(reader, colourClass + 1);
    while (outline == previous) outline = Random(reader, colourClass + 1);
    graph::SetColor(g, outline);

    Petal petal{};
    for (std::size_t i = 0; i < kPetalPoints; ++i) {
      petal.angle[i] = (0.5 - RandomReal(reader)) * std::numbers::pi / 2;
      // The last factor runs from -0.2 to 0.8, so with d = 500 the outermost layer spans -125 to
      // 500 pixels. A negative radius puts the point across the centre.
      petal.radius[i] =
          1.25 * d * (static_cast<double>(k) / layers) * (std::sqrt(RandomReal(reader)) - 0.2);
    }
    DrawPetals(g, petal, x0, y0, c, phi, aspect);
    for (double& a : petal.angle) a = -a;
    DrawPetals(g, petal, x0, y0, c, phi, aspect);
    previous = Random(reader, colourClass + 1);
  }
}

void DrawRosetteFigure(Reader& reader, int firstMessage, int x, int top, int width) {
  if (QuarterHidden(reader, 3)) return;
  Machine& m = reader.machine;
  graph::Graph& g = m.graph;
  // The figure starts on a key, which is dropped.
  while (!console::KeyPressed(m)) WaitPass(reader);
  // DrawRosette skips its layers while a key waits, so a key left here would suppress the rosette.
  FlushKeys(reader);

  const FigureDrawing figure(reader);
  const ScreenMetrics& s = reader.screen;
  const bool twoColours = TwoColours(reader.colours);
  int xAspect = 1, yAspect = 1;
  graph::GetAspectRatio(g, xAspect, yAspect);
  if (reader.state.graphDriver == graph::VGA)
    graph::SetRGBPalette(g, 5, 0, 35, 35);
  else if (reader.state.graphDriver == graph::EGA)
    graph::SetPalette(g, 5, 48);
  const int petals = 6 + Random(reader, 11);
  const double phi = RandomReal(reader) * std::numbers::pi;
  DrawRosette(reader, reader.render.columnLeft - 20, top, petals, 500, phi,
              static_cast<double>(xAspect) / yAspect);

  graph::SetFillStyle(g, graph::SolidFill, 0);
  // Petals can reach under the list, so this must follow the rosette.
  graph::Bar(g, x - 26, top - 5, x + width + 26, s.maxY - top + 5);
  graph::SetFillStyle(g, graph::SolidFill, FigureColour(reader, 3));
  if (twoColours)
    DrawFrame3D(reader, x - 20, top, x + width + 20, s.maxY - top, 0, 0, 0);
  else
    DrawFrame3D(reader, x - 20, top, x + width + 20, s.maxY - top, 11, 5, kFrameEngraved);

  const int lh = s.lineHeight;
  const bool tall = s.maxY > 200;
  const int pitch = tall ? lh - 2 : lh;
  int offset = tall ? 2 * lh : 2 * lh + 4;
  SelectTextStyle(reader, 0);
  graph::SetColor(g, 0);
  for (int i = 1; i <= kRosetteListLines; ++i) {
    if (tall) offset += ExtraRoomBefore(i);
    if (!twoColours) graph::SetColor(g, BrightLine(i) ? 15 : 11);
    CentreText(reader, GetMessage(reader, firstMessage + i), 0, pitch * i + offset - 4,
               x + width / 2);
  }

  // The arrow is 4 grid units wide, 48 pixels at scale 12, so its tip lies at x + 10 or x + 3,
  // inside the frame's left edge at x - 20.
  if (twoColours)
    DrawShape(reader, x - 38, top + ScaleY(reader, 237), kArrowRight, kArrowScale, kArrowScale,
              graph::SolidFill, 0, 1, 0);
  else
    DrawShape(reader, x - 45, top + 237, kArrowRight, kArrowScale, kArrowScale, graph::SolidFill,
              12, 15, 0);
  figure.End();
  reader.hooks.markToolbarNotDrawn(reader);
}

}  // namespace lector
