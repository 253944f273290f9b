// The drawing demonstration.
#include "app/lector/drawing_demo.h"

#include <array>
#include <string>

#include "platform/console/console.h"

namespace lector {
namespace {

using namespace graph;

void DrawScene(Graph& g, int shift) {
  const int maxX = GetMaxX(g), maxY = GetMaxY(g), colours = GetMaxColor(g);
  // colours is the highest colour index, not a count: 1 means a two-colour screen, where the scene
  // falls back to indices 0 and 1.
  SetFillStyle(g, SolidFill, colours > 1 ? 1 : 0);
  Bar(g, 0, 0, maxX, maxY);
  SetColor(g, colours);
  Rectangle(g, 0, 0, maxX, maxY);
  SetTextStyle(g, TriplexFont, HorizDir, 2);
  SetTextJustify(g, CenterText, TopText);
  OutTextXY(g, maxX / 2, 8, "lector: el PC de reserva");
  SetTextStyle(g, DefaultFont, HorizDir, 1);
  OutTextXY(g, maxX / 2, maxY - 12, "Esc: salir   otra tecla: colores");
  SetTextJustify(g, LeftText, TopText);

  // With maxX 639 a cell is 599 / 12 = 49 wide; its bar ends 6 short of the next one.
  const int cell = (maxX - 40) / 12;
  for (int p = 0; p < 12; ++p) {
    // The sum skips index 0: with colours 15 and shift 5, p 10 gives colour 1 and p 11 gives 2.
    SetFillStyle(g, p, colours > 1 ? 1 + (p + shift) % colours : 1);
    Bar(g, 20 + p * cell, maxY / 6, 20 + p * cell + cell - 6, maxY / 6 + maxY / 8);
  }
  for (int c = 0; c <= colours; ++c) {
    SetFillStyle(g, SolidFill, c);
    const int w = (maxX - 40) / (colours + 1);
    Bar(g, 20 + c * w, maxY / 3, 20 + c * w + w - 2, maxY / 3 + maxY / 16);
  }
  SetColor(g, colours > 1 ? 14 : 1);
  SetFillStyle(g, CloseDotFill, colours > 1 ? 12 : 1);
  FillEllipse(g, maxX / 4, maxY * 2 / 3, maxX / 8, maxY / 8);
  // The last point repeats the first to close the outline.
  const std::array<PointType, 4> star = {{{maxX / 2, maxY / 2},
                                          {maxX / 2 + 60, maxY * 5 / 6},
                                          {maxX / 2 - 60, maxY * 5 / 6},
                                          {maxX / 2, maxY / 2}}};
  SetFillStyle(g, InterleaveFill, colours > 1 ? 10 : 1);
  FillPoly(g, star);
  SetLineStyle(g, DottedLn, 0, ThickWidth);
  Circle(g, maxX * 3 / 4, maxY * 2 / 3, maxY / 7);
  // Line style persists in g, so without this reset the caller's moving rectangle would be drawn
  // thick and dotted.
  SetLineStyle(g, SolidLn, 0, NormWidth);
  SetTextStyle(g, SmallFont, HorizDir, 5);
  OutTextXY(g, maxX * 3 / 5, maxY / 2 - 10,
            "\xA8"
            "Qu\x82 tal? \xA1"
            "Espa\xA4"
            "a!");
}

}  // namespace

int DrawingDemo(Machine& m) {
  Graph& g = m.graph;
  RegisterBGIfont(g, TriplexFont);
  RegisterBGIfont(g, SmallFont);
  int driver = Detect, mode = 0;
  InitGraph(g, driver, mode, "");
  int shift = 0;
  DrawScene(g, shift);
  int x = 40, y = 40, dx = 3, dy = 2;
  // Under exclusive-or, drawing the same rectangle twice restores the pixels beneath, so the scene
  // needs no redraw per step.
  SetWriteMode(g, XORPut);
  SetColor(g, GetMaxColor(g));
  for (;;) {
    Rectangle(g, x, y, x + 30, y + 20);
    console::Delay(m, 15);
    // Erasing comes before any exit or redraw, while x, y and the colour still match the first
    // drawing.
    Rectangle(g, x, y, x + 30, y + 20);
    if (m.endRequested) break;
    if (console::KeyPressed(m)) {
      const std::uint8_t key = console::ReadKey(m);
      // An extended key arrives as 0 followed by its scan code; reading both keeps the second from
      // counting as another key.
      if (key == 0) console::ReadKey(m);
      if (key == 27) break;
      // The scene must overwrite the old picture, so copy mode returns while it is drawn;
      // DrawScene also changes the colour, which is set again afterwards.
      SetWriteMode(g, CopyPut);
      DrawScene(g, ++shift);
      SetWriteMode(g, XORPut);
      SetColor(g, GetMaxColor(g));
    } else {
      IdlePoint(m, IdleKind::input);  // the demonstration waits for a key while it moves
    }
    // The next position is tested, not the current one: with GetMaxX 639, x 607 would put the
    // right edge at 640, so dx flips and x becomes 604.
    if (x + dx < 0 || x + 30 + dx > GetMaxX(g)) dx = -dx;
    if (y + dy < 0 || y + 20 + dy > GetMaxY(g)) dy = -dy;
    x += dx;
    y += dy;
  }
  CloseGraph(g);
  console::TextMode(m, 3);
  console::WriteLn(m, "lector: fin de la demostraci\xA2n.");
  return 0;
}

}  // namespace lector
