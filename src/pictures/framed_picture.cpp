// DrawFramedPicture (page figure 6) and DrawLightPage (page figure f): a picture over a page-wide
// background of its own, with the DAC colour that background or frame needs on VGA.
#include "pictures/figure_messages.h"
#include "pictures/figure_recipes.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/page_geometry.h"

namespace lector {
namespace {

constexpr int kHalfWidth = 230;
constexpr int kBelowStrip = 20;  // the frame's distance from the title and tool strips
constexpr int kFrameFill = 8, kFrameLight = 7, kFrameDark = 0, kFrameStyle = 3;
// The DAC register of the text colour, which shows the frame, and the one behind colour 15.
constexpr int kFrameColour = 56, kLightDac = 63;
constexpr int kLightLevel = 58;
constexpr int kRevealFromTop = 2;

}  // namespace

void DrawFramedPicture(Reader& reader, int variant) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const bool first = variant == 1;
  // On every adapter; only VGA has DAC registers to change.
  if (first)
    graph::SetRGBPalette(g, kFrameColour, 12, 12, 60);
  else
    graph::SetRGBPalette(g, kFrameColour, 32, 32, 32);
  const int x1 = s.centreX - kHalfWidth, x2 = s.centreX + kHalfWidth;
  if (TwoColours(reader.colours)) {
    graph::SetFillStyle(g, graph::SolidFill, 0);
    graph::Bar(g, x1, s.barHeight + ScaleY(reader, kBelowStrip), x2,
               s.maxY - s.barHeight - ScaleY(reader, kBelowStrip));
  } else {
    // Colour screens take these distances unscaled.
    const int y1 = s.barHeight + kBelowStrip, y2 = s.maxY - s.barHeight - kBelowStrip;
    graph::SetFillStyle(g, graph::SolidFill, kFrameFill);
    DrawFrame3D(reader, x1, y1, x2, y2, kFrameLight, kFrameDark, kFrameStyle);
    graph::Rectangle(g, x1, y1, x2, y2);
  }
  PictureCall call =
      BookPicture(reader, first ? kFramedFirstPicture : kFramedOtherPicture, first ? 110 : 112);
  call.centred = true;
  call.directPut = true;
  LoadPicture(reader, call);
}

void DrawLightPage(Reader& reader, int number) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  if (reader.state.graphDriver == graph::VGA)
    graph::SetRGBPalette(g, kLightDac, kLightLevel, kLightLevel, kLightLevel);
  graph::SetFillStyle(g, graph::SolidFill, reader.colours.colourClass);
  graph::Bar(g, 0, s.barHeight, s.maxX, s.maxY - s.barHeight);
  // The 1-bit picture's clear bits are plotted in black, revealed from the top.
  PictureCall call = BookPicture(reader, number, kRevealFromTop);
  call.centred = true;
  call.halveOn200 = true;
  call.directPut = true;
  call.invert = true;
  LoadPicture(reader, call);
}

}  // namespace lector
