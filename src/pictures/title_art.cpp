// DrawTitleArt, PutSpriteFrame, AnimateTitle and ReleaseTitleSheet: the title pictures of the
// book's picture file and the animation cut out of its sprite sheet.
#include "pictures/title_art.h"

#include <cstdlib>
#include <string>

#include "pictures/figure_recipes.h"
#include "pictures/picture_decoding.h"
#include "platform/console/console.h"
#include "reader/halt.h"
#include "reader/keyboard.h"
#include "reader/reader.h"

namespace lector {
namespace {

// Draws the title pictures, keeps a sprite sheet in reader.pictures and plays frames cut out of
// it. DrawTitleArt must run first: on colour screens it loads the sheet last and checks it, while
// two-colour screens return before that step. AnimateTitle then loops over the bands, and
// PutSpriteFrame copies each frame into a small image of its own before putting it on the screen.
// ReleaseTitleSheet ends the sheet's use, after which AnimateTitle returns at once.
constexpr std::int16_t kTopPicture = 1;
constexpr std::int16_t kLettering = 2;
constexpr std::int16_t kSheet = 4;
constexpr std::int16_t kTwoColourTitle = 5;
constexpr std::int16_t kMeasure = 0;
constexpr std::int16_t kRevealFromTop = 2;
constexpr std::int16_t kFirstPlane = 110;
constexpr std::int16_t kLoadWhole = 1111;
constexpr std::uint8_t kLoadAndKeep = 2;
constexpr int kPlanes = 4;

// A title picture at the anchor, drawn as the pictures of the colour title are.
void DrawColourTitlePicture(Reader& reader, std::int16_t number) {
  PictureCall call = BookPicture(reader, number, kFirstPlane);
  call.halveOn200 = true;
  call.directPut = true;
  call.invert = true;
  LoadPicture(reader, call);
}

void RequireSheet(const Reader& reader) {
  // The size is tested first because the width and height are read from the header. Both fields
  // hold the size less one, hence the + 1.
  const PictureState& p = reader.pictures;
  if (p.produced < kPictureHeaderBytes || WidthField(p) + 1 != kSheetWidth ||
      HeightField(p) + 1 < kFrameRows * static_cast<int>(kFramesOfBand.size()))
    RunError(kReadError, "the title's sprite sheet is not a picture of 640 pixels and 162 rows");
  RequirePictureRows(p, kPlanes, "the title's sprite sheet");
}

}  // namespace

void DrawTitleArt(Reader& reader, std::string_view) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const bool twoColour = TwoColours(reader.colours);
  graph::SetFillStyle(g, graph::SolidFill, twoColour ? 1 : 5);
  graph::Bar(g, 0, 0, s.maxX, s.maxY);
  // Picture p is picture chunk p + 1; a book without the five title pictures shows the plain
  // screen and no animation.
  if (reader.directory.pictureChunkCount < kTwoColourTitle + 1) return;

  TextStyleState& t = reader.text;
  // This call leaves the picture's width in anchorX, from which x0 centres it: with centreX 319
  // and width 400, x0 is 319 - 200 - 1 = 118.
  LoadPicture(reader, BookPicture(reader, kTopPicture, kMeasure));
  const auto x0 = static_cast<std::int16_t>(std::abs(s.centreX - t.anchorX / 2 - 1));
  const auto y0 = static_cast<std::int16_t>(s.maxY >= 400 ? 16 : 20);
  if (twoColour) {
    PictureCall call = BookPicture(reader, kTwoColourTitle, kRevealFromTop);
    call.centred = true;
    call.halveOn200 = true;
    call.invert = true;
    call.ink = 1;
    call.paper = 0;
    LoadPicture(reader, call);
  } else {
    t.anchorX = x0;
    t.anchorY = y0;
    DrawColourTitlePicture(reader, kTopPicture);
  }
  // The picture just loaded has left its height in anchorY. Adding y0 moves the anchor directly
  // below it, where the lettering goes next.
  t.anchorY = static_cast<std::int16_t>(y0 + t.anchorY);
  t.anchorX = x0;
  if (twoColour) return;
  DrawColourTitlePicture(reader, kLettering);
  PictureCall sheet = BookPicture(reader, kSheet, kLoadWhole);
  sheet.bufferMode = kLoadAndKeep;
  LoadPicture(reader, sheet);
  RequireSheet(reader);
}

void PutSpriteFrame(Reader& reader, int x, int y, int frame, int band, int width, int rows,
                    std::vector<std::uint8_t>& buffer, std::span<const std::uint8_t> sheet) {
  const auto e = static_cast<std::size_t>(width / 8);
  const auto r = static_cast<std::size_t>(rows);
  // Skips the header, the whole bands above and the frames to the left. For band 1, frame 2 at 64
  // × 54 that is 320 * 54 + 8 * 2 = 17296 bytes past the header.
  const std::size_t from = kPictureHeaderBytes +
                           kSheetRowBytes * r * static_cast<std::size_t>(band) +
                           e * static_cast<std::size_t>(frame);
  const std::size_t sheetEnd = from + kSheetRowBytes * (r - 1) + kSheetStripBytes * 3 + e;
  const std::size_t frameSize = kPictureHeaderBytes + e * kPlanes * r;
  // A negative frame or band has already wrapped in the casts above, so the signed values are
  // tested here, before the first byte is copied.
  if (frame < 0 || band < 0 || rows < 1 || e == 0 || sheetEnd > sheet.size() ||
      frameSize > buffer.size())
    RunError(kReadError, "sprite frame " + std::to_string(frame) + " of band " +
                             std::to_string(band) + " lies outside the sheet or its buffer");
  // Sizes are stored less one: 64 × 54 gives 63, 0, 53, 0. The fixed second byte limits the width
  // to 256 pixels.
  buffer[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
  buffer[1] = 0;
  buffer[2] = static_cast<std::uint8_t>((rows - 1) & 0xFF);
  buffer[3] = static_cast<std::uint8_t>((rows - 1) >> 8);
  // Each row holds its four plane strips one after another, 80 bytes apart in the sheet but only e
  // bytes apart in the frame. For row 1, plane 2 and e = 8, offset 480 goes to offset 48.
  for (std::size_t i = 0; i < r; ++i)
    for (std::size_t k = 0; k < kPlanes; ++k)
      for (std::size_t j = 0; j < e; ++j)
        buffer[kPictureHeaderBytes + e * (kPlanes * i + k) + j] =
            sheet[from + kSheetRowBytes * i + kSheetStripBytes * k + j];
  graph::PutImage(reader.machine.graph, x, y,
                  std::span<const std::uint8_t>(buffer.data(), frameSize), graph::CopyPut);
}

void AnimateTitle(Reader& reader, int x, int y, int delayMs) {
  if (!reader.pictures.kept) return;  // no sheet: the book has no title art
  Machine& m = reader.machine;
  std::vector<std::uint8_t> frameBuffer(kFrameBufferSize);
  const std::int64_t busyPasses = 2 * std::int64_t{reader.pageScreen.clockPollsPerSecond};
  for (;;) {
    for (int band = 0; band < static_cast<int>(kFramesOfBand.size()); ++band)
      for (int frame = 0; frame < kFramesOfBand[static_cast<std::size_t>(band)]; ++frame) {
        // The host asking the run to end leaves at once: the title screen's poll then ends it.
        if (m.endRequested) return;
        // A waiting key is not read here. The remaining frames pass without drawing or delay, so
        // the cycle soon reaches the check at its end, which returns.
        if (console::KeyPressed(m)) continue;
        PutSpriteFrame(
            reader, x, y, frame, band, kFrameWidth, kFrameRows, frameBuffer,
            std::span<const std::uint8_t>(reader.pictures.buffer.data(), reader.pictures.produced));
        // Between frames the animation waits for a key: the key check is where input arrives.
        WaitPass(reader);
        console::Delay(m, delayMs);
        Charge(m.timing, busyPasses * cost::loopPass);
      }
    if (console::KeyPressed(m)) return;
  }
}

void ReleaseTitleSheet(Reader& reader) {
  PictureState& p = reader.pictures;
  // The three fields change together: kept left true would let AnimateTitle cut frames out of an
  // empty buffer.
  p.buffer = {};
  p.produced = 0;
  p.kept = false;
}

}  // namespace lector
