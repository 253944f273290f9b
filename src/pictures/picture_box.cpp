// ShowPictureBox: the picture of a box measured, placed by its letter and drawn framed with its
// caption under it, or the placeholder box when there is no picture to draw.
#include <algorithm>

#include "book/chapter.h"
#include "pictures/page_figures.h"
#include "platform/console/console.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/page_geometry.h"
#include "render/saved_drawing.h"
#include "render/text_box.h"
#include "render/text_line.h"
#include "render/text_styles.h"

namespace lector {
namespace {

constexpr int kLabelStyle = 4;
constexpr int kPlaceholderSize = 120;
constexpr int kClockSize = 16;
constexpr std::uint8_t kFrameRings = 29;  // every ring drawn: a solid band around the picture
constexpr int kRingReach = 8;
constexpr int kPlaneEffects = 100;      // effects from here on read four-plane pictures
constexpr int kUnlabelledPicture = 16;  // the low byte of a picture number without a label
constexpr int kEnlargedLeftShift = 50;

// The horizontal centre of the box for its letter, or −1 for a letter without a place.
int CentreXOf(const ScreenMetrics& s, std::uint8_t letter) {
  switch (letter) {
    case 'c':
    case 'e':
    case 'f':
      return s.centreX;
    case 'd':
      return s.maxX / 4 + s.centreX;
    case 'i':
      return s.maxX / 4;
    default:
      return -1;
  }
}

// In the enlarged view: e never, c, f and i with the first quarter only, d with the third.
bool ShownInEnlargedView(const RenderState& r, std::uint8_t letter) {
  if (!r.focusMode) return true;
  const bool topHalf = r.focusLine < 11;
  switch (letter) {
    case 'e':
      return false;
    case 'c':
    case 'f':
    case 'i':
      return r.focusColumn == 1 && topHalf;
    case 'd':
      return r.focusColumn == 2 && topHalf;
    default:
      return true;
  }
}

struct Box {
  int x, y, w, h;
  // Whether the picture with its rings surely paints over the busy clock at (cx, cy); on
  // screens below 200 lines a picture may show only half its rows.
  bool Covers(int cx, int cy, bool halfRows) const {
    const int bottom = y + (halfRows ? h / 2 : h) + kRingReach;
    return cx >= x - kRingReach && cx + kClockSize <= x + w + kRingReach && cy >= y - kRingReach &&
           cy + kClockSize <= bottom;
  }
};

PictureCall PictureOf(const PictureBoxSource& source, const PictureBoxCall& call) {
  PictureCall p;
  p.name = source.name;
  p.pictureNumber = source.pictureNumber;
  p.invert = source.invert;
  p.halveOn200 = true;
  p.effect = 0;  // measure only
  p.ink = call.ink;
  p.paper = call.paper;
  return p;
}

void DrawPlaceholder(Reader& reader, const Box& b, bool forColourScreens) {
  graph::Graph& g = reader.machine.graph;
  FilledBox(reader, b.x, b.y, b.x + kPlaceholderSize, b.y + kPlaceholderSize);
  graph::SetColor(g, TwoColours(reader.colours) ? 0 : 11);
  const int cx = b.x + kPlaceholderSize / 2;
  CentreText(reader, "IMAGEN EN", 0, reader.screen.centreY - 20, cx);
  CentreText(reader, forColourScreens ? "COLORES" : "DISCO 2", 0, reader.screen.centreY, cx);
}

// The caption centred under the box at lx, its frame's top at ly.
void DrawLabel(Reader& reader, const std::string& label, int lx, int ly) {
  graph::Graph& g = reader.machine.graph;
  const std::string text = " " + label + " ";
  const int l = MarkupTextWidth(reader, text) / 2;
  graph::SetFillStyle(g, graph::SolidFill, 15);
  graph::SetColor(g, 0);
  const int style = reader.text.currentTextStyle;
  const int b = StyleMetrics(reader, style).baseline;
  int bottom = ly + graph::TextHeight(g, "T") + 4, y = ly - b;
  if (style == 2) {
    // The small font sits lower in its line than the text box: the caption's line is raised
    // so that its rows start under the frame's top, and the frame holds them all.
    y = ly + 1 - (SmallFontLineRows(reader, 0, b).top);
    bottom = std::max(bottom, ly + reader.screen.lineHeight + 1);
  }
  FilledBox(reader, lx - l - 2, ly, lx + l + 2, bottom);
  graph::NoteMeasuredBox(g, graph::NextInkRun(g), {lx - l - 2, ly, lx + l + 2, bottom});
  DrawTextLine(reader, lx - l, y, text, style, 0, 0);
}

}  // namespace

void ShowPictureBox(Reader& reader, const PictureBoxCall& call) {
  Machine& m = reader.machine;
  const ScreenMetrics& s = reader.screen;
  const int centreX = CentreXOf(s, call.letter);
  if (console::KeyPressed(m) || centreX < 0 || !ShownInEnlargedView(reader.render, call.letter))
    return;

  HidePointer(reader);
  const SavedDrawing saved(m.graph);
  const int style = reader.text.currentTextStyle;
  const int clockX = centreX - 8, clockY = s.centreY - 8;
  BusyClock(reader, clockX, clockY);
  SelectTextStyle(reader, kLabelStyle);

  const PictureBoxSource source = PictureBoxSourceOf(reader, call);
  const bool hasPicture = !source.name.empty() && source.name != " ";
  PictureCall picture = PictureOf(source, call);
  Box box{0, 0, kPlaceholderSize, kPlaceholderSize};
  if (hasPicture) {
    LoadPicture(reader, picture);
    box.w = reader.text.anchorX;
    box.h = reader.text.anchorY;
  }
  reader.hooks.markToolbarNotDrawn(reader);
  box.x = centreX - box.w / 2;
  box.y = s.centreY - box.h / 2 - (call.letter == 'f' ? ScaleY(reader, 6) : 0);
  if (call.letter == 'i' && reader.render.focusMode && reader.render.twoColumnPage)
    box.x += kEnlargedLeftShift;
  // What is drawn over the clock hides it; otherwise it is taken away before drawing.
  if (!hasPicture || !box.Covers(clockX, clockY, ShortScreen(s))) BusyClock(reader, clockX, clockY);

  const bool labelled = hasPicture && (source.pictureNumber & 0xFF) != kUnlabelledPicture;
  if (hasPicture) {
    const bool planes = source.effect >= kPlaneEffects;
    TextStyleState& t = reader.text;
    t.anchorX = static_cast<std::int16_t>(box.x);
    t.anchorY = static_cast<std::int16_t>(box.y);
    picture.effect = source.effect;
    picture.halveOn200 = !planes;
    picture.directPut = planes;
    picture.invert = planes || source.invert;
    picture.clearBackground = true;
    picture.frameBits = kFrameRings;
    picture.hasCaption = labelled;
    LoadPicture(reader, picture);
    if (labelled && !reader.pictures.workText.empty())
      DrawLabel(reader, reader.pictures.workText, box.x + t.anchorX / 2, box.y + t.anchorY);
  } else {
    DrawPlaceholder(reader, box, source.name == " ");
  }

  saved.Restore();
  SelectTextStyle(reader, style);
  ShowPointer(reader);
}

}  // namespace lector
