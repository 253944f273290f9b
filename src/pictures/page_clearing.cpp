// ClearPageArea with its eight wipes, and ShrinkFill.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pictures/page_screen.h"
#include "pictures/palettes.h"
#include "reader/random.h"
#include "reader/reader.h"

namespace lector {
namespace {

// The inclusive edges of the area to wipe, in whole-screen coordinates; the left edge is 0 in each
// wipe.
struct PageArea {
  int right, top, bottom;
};

// The order matters: ClearPageArea uses the random number itself as the wipe, so wipeCount has to
// stay last to give the number of wipes.
enum Wipe {
  oneBar,
  stripsFromLeft,
  stripsFromRight,
  bandsFromBottom,
  bandsFromTop,
  shrinkToCorner,
  shrinkToCentre,
  shrinkToRandomPoint,
  wipeCount
};

constexpr int kStripWidth = 16;
constexpr int kBandHeight = 8;

// The pause between bands: a busy loop of a share of the measured clock polls.
void BusyWait(Reader& reader, double shareOfPolls) {
  // The loop is charged to the machine's timing instead of being run: 5000 polls a second and a
  // share of 0.8 charge 4000 passes.
  const long passes = std::lround(reader.pageScreen.clockPollsPerSecond * shareOfPolls);
  Charge(reader.machine.timing, passes * cost::loopPass);
}

void Strips(Reader& reader, const PageArea& a, bool fromLeft) {
  const int last = a.right / kStripWidth;
  for (int i = 0; i <= last; ++i) {
    const int c = fromLeft ? i : last - i;
    graph::Bar(reader.machine.graph, kStripWidth * c, a.top, kStripWidth * (c + 1), a.bottom);
  }
}

// Bands overlap by one line; the last one ends at the bottom.
void Bands(Reader& reader, const PageArea& a, bool fromTop, double pause) {
  const int last = (a.bottom - a.top) / kBandHeight;
  for (int i = 0; i <= last; ++i) {
    const int d = fromTop ? i : last - i;
    const int y = a.top + kBandHeight * d;
    graph::Bar(reader.machine.graph, 0, y, a.right, d == last ? a.bottom : y + kBandHeight);
    BusyWait(reader, pause);
  }
}

bool PlainClearOnly(const Reader& reader) {
  return reader.pageScreen.plainClearRequested || reader.state.currentPage < 1 ||
         reader.pageScreen.clockPollsPerSecond < 1000 || reader.render.focusMode;
}

// The next edge of a band moving from `from` towards `to`.
int Step(int from, int to, int divisor) {
  // With a divisor of 20, an edge going from 0 to 320 moves to 16, then by 304 / 20 = 15 to 31.
  // Once no more than the divisor is left it jumps to the target, since the integer quotient would
  // shrink to 0 and the edge would stop short.
  return std::abs(to - from) > divisor ? from + (to - from) / divisor : to;
}

}  // namespace

// Each pass paints a band on every side that has not yet reached the target and moves that edge
// inwards, so the unpainted rest stays the rectangle x0 to x1, y0 to y1. The caller's fill style
// is put back at the end.
void ShrinkFill(Reader& reader, int x0, int y0, int x1, int y1, int tx, int ty, int divisor,
                int colour) {
  graph::Graph& g = reader.machine.graph;
  const graph::FillSettings fill = graph::GetFillSettings(g);
  graph::SetFillStyle(g, graph::SolidFill, colour);
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  tx = std::clamp(tx, x0, x1);
  ty = std::clamp(ty, y0, y1);
  // Step divides by this; at 1 each edge reaches the target in a single pass.
  divisor = std::max(divisor, 1);
  // Each Bar includes its inner edge, so the last bands cover the point itself.
  do {
    if (tx != x0) {
      const int nx = Step(x0, tx, divisor);
      graph::Bar(g, x0, y0, nx, y1);
      x0 = nx;
    }
    if (tx != x1) {
      const int nx = Step(x1, tx, divisor);
      graph::Bar(g, nx, y0, x1, y1);
      x1 = nx;
    }
    if (ty != y0) {
      const int ny = Step(y0, ty, divisor);
      graph::Bar(g, x0, y0, x1, ny);
      y0 = ny;
    }
    if (ty != y1) {
      const int ny = Step(y1, ty, divisor);
      graph::Bar(g, x0, ny, x1, y1);
      y1 = ny;
    }
  } while (x0 != x1 && y0 != y1);
  graph::SetFillStyle(g, fill.pattern, fill.colour);
}

void ClearPageArea(Reader& reader, int colour) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const graph::ViewPort view = graph::GetViewSettings(g);
  // A page drawn anew is no longer the page whose drawing a key interrupted.
  reader.render.pageInterrupted = false;
  // The wipes use whole-screen coordinates, so the caller's viewport is set aside here and put
  // back as the last step.
  graph::SetViewPort(g, 0, 0, s.maxX, s.maxY, false);
  if (!TwoColours(reader.colours)) bios::SetBorderColor(reader.machine.bios, 7);
  const int h = s.barHeight;
  const PageArea area{s.maxX, h, s.maxY - h + (ShortScreen(s) ? 1 : 0)};

  // The number is drawn even when a plain clear then replaces it.
  int wipe = Random(reader, wipeCount);
  if (PlainClearOnly(reader)) {
    wipe = oneBar;
    // A request holds for one clear only.
    reader.pageScreen.plainClearRequested = false;
  }
  // Strips, Bands and the single Bar paint with this current fill; ShrinkFill sets its own from
  // the colour it is given.
  graph::SetFillStyle(g, graph::SolidFill, colour);
  switch (wipe) {
    case stripsFromLeft:
    case stripsFromRight:
      Strips(reader, area, wipe == stripsFromLeft);
      break;
    case bandsFromBottom:
      Bands(reader, area, false, 0.8);
      break;
    case bandsFromTop:
      Bands(reader, area, true, 0.6);
      break;
    case shrinkToCorner:
      // The target is a screen position, so under a title strip higher than 20 lines ShrinkFill
      // moves it down to the area's top edge.
      ShrinkFill(reader, 0, area.top, area.right, area.bottom, 20, 20, 20, colour);
      break;
    case shrinkToCentre:
      ShrinkFill(reader, 0, area.top, area.right, area.bottom, s.centreX, s.centreY, 20, colour);
      break;
    case shrinkToRandomPoint: {
      const int tx = Random(reader, s.maxX + 1);
      const int ty = h + Random(reader, s.maxY - 2 * h + 1);
      const int divisor = 11 + Random(reader, 22);
      ShrinkFill(reader, 0, area.top, area.right, area.bottom, tx, ty, divisor, colour);
      break;
    }
    default:
      graph::Bar(g, 0, area.top, area.right, area.bottom);
      break;
  }
  graph::SetFillStyle(g, graph::SolidFill, reader.colours.fillColour);
  graph::SetColor(g, reader.colours.inkColour);
  // Passing false leaves the page entries of the VGA palette as they are, so page colours set
  // earlier outlast the clear.
  RestorePagePalette(reader, false);
  graph::SetViewPort(g, view.x1, view.y1, view.x2, view.y2, view.clip);
}

}  // namespace lector
