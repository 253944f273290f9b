// DrawGreyPicture: page figure n, a picture shown through the grey palette on VGA and as its
// 1-bit twin on the other screens.
#include "pictures/figure_recipes.h"
#include "pictures/grey_picture_table.h"
#include "pictures/palettes.h"
#include "reader/reader.h"
#include "render/page_geometry.h"

namespace lector {
namespace {

constexpr std::uint8_t kGreyRings = 63;  // black, black, then six white rings
constexpr int kPlaneEffect = 110;
constexpr int kRevealFromTop = 2;

}  // namespace

void DrawGreyPicture(Reader& reader, int variant) {
  if (variant < 0 || variant >= static_cast<int>(kGreyPicturePlaces.size())) return;
  const GreyPicturePlace& place = kGreyPicturePlaces[static_cast<std::size_t>(variant)];
  const ScreenMetrics& s = reader.screen;
  const int x = s.centreX + place.fromCentreX;
  const int y = s.barHeight + ScaleY(reader, place.belowStrip);
  if (reader.state.graphDriver == graph::VGA) {
    LoadGreyPalette(reader);
    PictureCall call = BookPicture(reader, place.picture, kPlaneEffect);
    call.directPut = true;
    call.frameBits = kGreyRings;
    DrawBookPicture(reader, call, x, y);
  } else {
    PictureCall call = BookPicture(reader, place.picture + 1, kRevealFromTop);
    call.halveOn200 = true;
    call.directPut = true;
    call.clearBackground = true;
    call.ink = reader.colours.colourClass;
    DrawBookPicture(reader, call, x, y);
  }
  reader.hooks.markToolbarNotDrawn(reader);
}

}  // namespace lector
