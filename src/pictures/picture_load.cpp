// LoadPicture: a picture record found, expanded into the picture buffer and shown with PutImage
// or a reveal effect, measured only, or kept for later calls as the buffer mode says.
#include <cstdint>

#include "pictures/page_figures.h"
#include "pictures/picture_decoding.h"
#include "pictures/picture_record.h"
#include "reader/halt.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/page_geometry.h"
#include "render/saved_drawing.h"

namespace lector {
namespace {

// Takes one picture call through decoding, caption, halving, placing, framing and drawing, and
// hands the size back in the text anchor. The effect number chooses between measuring, PutImage,
// one plane and a reveal effect, while the buffer mode decides whether to load, draw and keep. The
// buffer and its kept flag in reader.pictures outlive the call, so a call that does not load, or
// that decodes into the kept buffer, needs an earlier one that kept it.
constexpr int kMeasure = 0;
constexpr int kPutImage = 100;
constexpr int kFirstPlaneEffect = 110;
constexpr int kLastPlaneEffect = 113;
constexpr int kDecodeIntoKept = 1000;
constexpr std::uint32_t kMeasureStoredBytes = 8;  // enough for the size words

// What the buffer mode (its low byte) does: load a new buffer, draw, keep the buffer after.
struct BufferUse {
  bool loads, draws, keeps;
};

// Modes 3 and 4 draw what an earlier call kept; 3 then gives it up. Modes above 4 draw no picture
// but still report the kept one's size.
BufferUse UseOf(std::uint8_t mode) {
  switch (mode) {
    case 0:
      return {true, true, false};
    case 1:
      return {true, true, true};
    case 2:
      return {true, false, true};
    case 3:
      return {false, true, false};
    case 4:
      return {false, true, true};
    default:
      return {false, false, true};
  }
}

void RequireKeptBuffer(const Reader& reader, const PictureCall& call) {
  if (!reader.pictures.kept)
    RunError(kReadError, "picture file " + call.name + ": the call uses a kept picture buffer " +
                             "and none is kept");
}

// Display classes 1 and 2 skip pictures meant for the other class; on two-colour screens
// classes 3 to 6 choose ink and paper. False when the picture is skipped.
bool ApplyDisplayClass(const Reader& reader, int displayClass, int& ink, int& paper) {
  const ColourScheme& c = reader.colours;
  if (displayClass == 1 && TwoColours(c)) return false;
  if (displayClass == 2 && c.colourClass == 15) return false;
  // With more than two colours the call's own ink and paper stand, whatever the class.
  if (!TwoColours(c)) return true;
  switch (displayClass) {
    case 3:
      ink = 1, paper = 0;
      break;
    case 4:
      ink = 0, paper = 1;
      break;
    case 5:
      ink = c.inkColour, paper = c.paperColour;
      break;
    case 6:
      ink = c.paperColour, paper = c.inkColour;
      break;
    default:
      break;
  }
  return true;
}

void Draw(Reader& reader, const PictureCall& call, int x, int y, int effect, int ink, int paper) {
  graph::Graph& g = reader.machine.graph;
  PictureState& p = reader.pictures;
  const int driver = reader.state.graphDriver;
  const bool twoColourDriver = driver == graph::CGA || driver == graph::HercMono;
  const bool planeEffect = effect >= kFirstPlaneEffect && effect <= kLastPlaneEffect;
  if (!TwoColours(reader.colours) && effect == kPutImage) {
    RequirePictureRows(p, 4, "a picture put on a colour screen");
    graph::PutImage(g, x, y, p.buffer, call.putMode);
  } else if (twoColourDriver && (call.directPut || planeEffect) && effect != kMeasure) {
    // Effect 112 keeps strip 2. The buffer then holds one strip per row, which is why the next
    // check asks for one plane.
    if (planeEffect) ExtractPicturePlane(reader, p, effect - kFirstPlaneEffect);
    RequirePictureRows(p, 1, "a picture put on a two-colour screen");
    graph::PutImage(g, x, y, p.buffer, call.putMode);
  } else {
    // Effect 0 ends here too: the background is filled if asked, and no pixel is read, so the few
    // measured bytes are enough.
    DrawPictureEffect(reader, x, y, call.invert, call.clearBackground, ink, paper, effect);
  }
}

}  // namespace

void LoadPicture(Reader& reader, const PictureCall& call) {
  PictureState& p = reader.pictures;
  if (call.effect == kDecodeIntoKept) {
    // Must come first, because decoding with reuseKept neither sizes nor clears the buffer.
    RequireKeptBuffer(reader, call);
    DecodePictureRecord(reader, call.name, 0, UINT32_MAX, true);
    return;
  }
  // A hidden picture is still loaded, framed and reported; only its drawing is left out.
  const bool hidden = QuarterHidden(reader, call.quarter);
  int ink = call.ink, paper = call.paper;
  // A skipped picture leaves the anchor and any kept buffer as they were.
  if (!ApplyDisplayClass(reader, call.displayClass, ink, paper)) return;

  graph::Graph& g = reader.machine.graph;
  const SavedDrawing saved(g);
  const BufferUse use = UseOf(call.bufferMode);
  // Effects from 100 up take four strips per row, which sets both the caption's place and the
  // halving stride.
  const int planes = call.effect >= kPutImage ? 4 : 1;
  if (use.loads) {
    const std::uint32_t limit = call.effect == kMeasure ? kMeasureStoredBytes : UINT32_MAX;
    DecodePictureRecord(reader, call.name, call.pictureNumber, limit, false);
    if (call.hasCaption) ReadPictureCaption(p, planes);
    if (call.halveOn200 && ShortScreen(reader.screen)) HalvePictureRows(p, planes);
  } else {
    RequireKeptBuffer(reader, call);
  }

  const ScreenMetrics& s = reader.screen;
  TextStyleState& t = reader.text;
  // With maxX 639 and a width field of 319, x is 160, leaving 160 columns on either side.
  const int x = call.centred ? (s.maxX - WidthField(p)) / 2 : t.anchorX;
  const int y = call.centred ? (s.maxY - HeightField(p)) / 2 : t.anchorY;
  int effect = call.effect, shownHeight = HeightField(p);
  // Screens with more than two colours show the whole four-plane picture instead of the effect.
  // The halved height serves the frame only.
  if (effect > kPutImage) {
    if (!TwoColours(reader.colours)) effect = kPutImage;
    if (ShortScreen(s)) shownHeight = HeightField(p) / 2;
  }

  HidePointer(reader);
  if (call.frameBits != 0)
    RingFrame(reader, x + 1, y + 1, x + WidthField(p), y + shownHeight, call.frameBits);
  if (!hidden && use.draws) Draw(reader, call, x, y, effect, ink, paper);
  ShowPointer(reader);

  // The anchor was the position on entry and now carries width and height minus 1. It is read
  // after drawing, so rows dropped by ExtractPicturePlane are already off the height.
  t.anchorX = static_cast<std::int16_t>(WidthField(p));
  const bool halfHeight = call.effect == 101 || call.effect == 102;
  t.anchorY = static_cast<std::int16_t>(halfHeight ? HeightField(p) / 2 : HeightField(p));
  if (use.keeps) {
    p.kept = true;
  } else {
    // Emptying has to follow the anchor lines, which still read the size words.
    p.kept = false;
    p.buffer = {};
    p.produced = 0;
  }
  saved.Restore();
  // A reveal effect leaves the viewport on the picture's rectangle, so the full screen is set
  // again.
  graph::SetViewPort(g, 0, 0, s.maxX, s.maxY, true);
}

}  // namespace lector
