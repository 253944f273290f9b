// ShowPicturePlacement and the pictures placed under the page's top line (letters o and q).
#include "pictures/figure_messages.h"
#include "pictures/figure_recipes.h"
#include "reader/reader.h"
#include "render/page_geometry.h"

namespace lector {
namespace {

// Places pictures by filling in a PictureCall and handing it to LoadPicture, directly or through
// DrawBookPicture. Where a position depends on a picture's size, the size is read from the text
// anchor that the previous load left behind, so the order of loads and anchor reads matters. The
// two letter figures measure their picture first and then draw it.
constexpr std::uint8_t kPlacementRings = 195;  // white, white, black ×4, white, white
constexpr int kStackedLeft = 214;              // the stacked pictures' left edge from the centre
constexpr int kStackedTopShort = 4;            // under the title strip on 200-line screens
constexpr int kStackedTopFromCentre = 157;     // above the centre on taller screens
constexpr int kCentreEffect = 111;
constexpr int kPlaneEffect = 110;

}  // namespace

void ShowPicturePlacement(Reader& reader, Placement placement, int p, int e) {
  // Returning here leaves the anchor as it was, since nothing has been loaded yet.
  if (QuarterHidden(reader, 1)) return;
  const ScreenMetrics& s = reader.screen;
  PictureCall call = BookPicture(reader, p, e);
  call.directPut = true;
  switch (placement) {
    case Placement::framedCentre:
      call.centred = true;
      call.frameBits = kPlacementRings;
      break;
    case Placement::stacked: {
      const int x = s.centreX - kStackedLeft;
      const int y0 =
          s.maxY <= 200 ? s.barHeight + kStackedTopShort : s.centreY - kStackedTopFromCentre;
      DrawBookPicture(reader, call, x, y0);
      // After the first draw anchorY holds the height field, no longer y0: with y0 = 82 and a
      // field of 99 the second picture starts at 182.
      const int below = y0 + reader.text.anchorY + 1;
      call.pictureNumber = static_cast<std::int16_t>(p + 1);
      DrawBookPicture(reader, call, x, below);
      return;
    }
    // These two placements differ only in the inversion.
    case Placement::invertedOnWhite:
    case Placement::plainOnPaper:
      call.centred = true;
      call.halveOn200 = true;
      call.invert = placement == Placement::invertedOnWhite;
      call.clearBackground = true;
      call.ink = 15;
      call.paper = static_cast<std::int16_t>(TwoColours(reader.colours) ? 0 : 1);
      break;
    case Placement::invertedCentre:
      call.centred = true;
      call.invert = true;
      call.ink = 15;
      // Replaces the effect e that the caller passed.
      call.effect = kCentreEffect;
      break;
  }
  // Has to follow the switch, which sets the ink; on a two-colour screen ink 15 becomes 1.
  call.ink = static_cast<std::int16_t>(FigureColour(reader, call.ink));
  LoadPicture(reader, call);
}

void DrawCentredPicture17(Reader& reader) {
  MeasureBookPicture(reader, kCentredPicture);
  // Taken now because the anchor is rewritten below; with centreX 320 and a width field of 199, x0
  // is 221.
  const int x0 = reader.screen.centreX - reader.text.anchorX / 2;
  const int y0 = reader.render.textTop;
  PictureCall call = BookPicture(reader, kCentredPicture, kPlaneEffect);
  call.centred = true;
  call.directPut = true;
  call.invert = true;
  // Leaves the height field in anchorY again, which the next step adds to the page's top.
  LoadPicture(reader, call);
  // The text that follows starts under the picture.
  reader.text.anchorY = static_cast<std::int16_t>(y0 + reader.text.anchorY);
  reader.text.anchorX = static_cast<std::int16_t>(x0);
}

void DrawPictureUnderTopLine(Reader& reader) {
  MeasureBookPicture(reader, kUnderTopLinePicture);
  PictureCall call = BookPicture(reader, kUnderTopLinePicture, kPlaneEffect);
  call.directPut = true;
  call.invert = true;
  // The left edge is computed from the measured width before DrawBookPicture overwrites the anchor
  // with the position.
  DrawBookPicture(reader, call, reader.screen.centreX - reader.text.anchorX / 2,
                  reader.render.textTop);
}

}  // namespace lector
