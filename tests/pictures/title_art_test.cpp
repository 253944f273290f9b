// The title art on books made here: frames cut out of the sprite sheet land on the screen as the
// sheet holds them, the title pictures' place, two-colour screens without a sheet, and the
// animation ending at the end of the cycle in which a key arrives.
#include <utility>

#include "picture_fixture.h"
#include "pictures/title_art.h"
#include "platform/console/console.h"
#include "reader/halt.h"

namespace lector::test {
namespace {

// The sheet's colour at (x, y): pixel (0, 0) of every frame tells its frame number and pixel
// (1, 0) its band, so that a look at the screen tells which frame is shown.
int SheetColour(int x, int y) {
  const int i = x % kFrameWidth, j = y % kFrameRows;
  if (j == 0 && i == 0) return x / kFrameWidth + 1;
  if (j == 0 && i == 1) return y / kFrameRows + 1;
  return (x * 3 + y * 5) % 16;
}

SamplePicture Sheet() {
  SamplePicture s;
  s.width = 640;
  s.height = 3 * kFrameRows;
  s.planes = 4;
  s.colour = SheetColour;
  return s;
}

SamplePicture Plain(int w, int h, int planes, int colour) {
  SamplePicture s;
  s.width = w;
  s.height = h;
  s.planes = planes;
  s.colour = [colour](int, int) { return colour; };
  return s;
}

// A book whose picture file "tt" holds pictures 1..5: a wide picture 1 of colour 2, a picture
// 2 of colour 3, a small picture 3, the sheet, and a two-colour picture 5 with clear bits only.
struct TitleBook : PictureBook {
  explicit TitleBook(const Screen& s, int firstWidth = 120) : PictureBook(s) {
    const SamplePicture pictures[] = {Plain(firstWidth, 4, 4, 2), Plain(16, 3, 4, 3),
                                      Plain(8, 8, 4, 1), Sheet(), Plain(40, 6, 1, 0)};
    Bytes file;
    BookDirectory& d = reader.directory;
    d.bookCode = "tt";
    d.pictureChunkCount = 6;
    std::size_t chunk = 2;
    for (const SamplePicture& p : pictures) {
      const Bytes record = LiteralStream(DecodedPicture(p));
      d.pictureChunkSizeTable[chunk++] = static_cast<std::uint16_t>(record.size());
      file.insert(file.end(), record.begin(), record.end());
    }
    Write("tt", file);
  }
  std::span<const std::uint8_t> KeptSheet() const {
    return {reader.pictures.buffer.data(), reader.pictures.produced};
  }
};

TEST(PutSpriteFrame, PutsTheFrameOfTheBandAsTheSheetHoldsIt) {
  for (const auto& [frame, band] : {std::pair{0, 0}, std::pair{9, 1}, std::pair{7, 2}}) {
    SCOPED_TRACE(std::to_string(frame) + " of band " + std::to_string(band));
    TitleBook b(kVga480);
    const Bytes sheet = DecodedPicture(Sheet());
    std::vector<std::uint8_t> buffer(kFrameBufferSize);
    PutSpriteFrame(b.reader, 100, 50, frame, band, kFrameWidth, kFrameRows, buffer, sheet);
    EXPECT_EQ(buffer[0], 63);
    EXPECT_EQ(buffer[2], 53);
    for (int j = 0; j < kFrameRows; ++j)
      for (int i = 0; i < kFrameWidth; ++i)
        ASSERT_EQ(b.Pixel(100 + i, 50 + j), SheetColour(64 * frame + i, 54 * band + j))
            << i << "," << j;
    EXPECT_EQ(b.Pixel(100 + kFrameWidth, 50), 0);
    EXPECT_EQ(b.Pixel(100, 50 + kFrameRows), 0);
  }
}

TEST(PutSpriteFrame, RefusesFramesOutsideTheSheetOrTheBuffer) {
  TitleBook b(kVga480);
  const Bytes sheet = DecodedPicture(Sheet());
  std::vector<std::uint8_t> buffer(kFrameBufferSize), small(100);
  const Bytes shortSheet(sheet.begin(), sheet.end() - 400);
  EXPECT_THROW(PutSpriteFrame(b.reader, 0, 0, 0, 3, 64, 54, buffer, sheet), RunTimeError);
  EXPECT_THROW(PutSpriteFrame(b.reader, 0, 0, 7, 2, 64, 54, buffer, shortSheet), RunTimeError);
  EXPECT_THROW(PutSpriteFrame(b.reader, 0, 0, 0, 0, 64, 54, small, sheet), RunTimeError);
}

TEST(DrawTitleArt, PutsPicturesOneAndTwoAndKeepsTheSheetOnColourScreens) {
  // centreX 319. 120 wide: x0 = 319 − 59 − 1; 700 wide, more than the screen: |319 − 349 − 1|.
  for (const auto& [width, x0] : {std::pair{120, 259}, std::pair{700, 31}}) {
    SCOPED_TRACE(width);
    TitleBook b(kVga350, width);
    DrawTitleArt(b.reader, "");
    EXPECT_EQ(b.Pixel(x0 - 1, 20), 5);
    EXPECT_EQ(b.Pixel(x0, 20), 2);
    EXPECT_EQ(b.Pixel(x0, 22), 2);
    // Picture 2 starts at y0 + the height field of picture 1, on its last row.
    EXPECT_EQ(b.Pixel(x0, 23), 3);
    EXPECT_EQ(b.Pixel(x0 + 15, 25), 3);
    EXPECT_EQ(b.Pixel(x0 + 16, 25), 5);
    EXPECT_TRUE(b.reader.pictures.kept);
    EXPECT_EQ(b.KeptSheet().size(), DecodedPicture(Sheet()).size());
  }
}

TEST(DrawTitleArt, TwoColourScreensShowPictureFiveAndLoadNoSheet) {
  TitleBook b(kCga);
  DrawTitleArt(b.reader, "");
  // Halved to 3 rows on the 200-line screen and centred at ((639 − 39) / 2, (199 − 2) / 2) on
  // the white fill; inverted, its clear bits are plotted in black.
  std::vector<int> row(42, 0);
  row.front() = row.back() = 1;
  EXPECT_EQ(b.Area(299, 98, 42, 1), row);
  EXPECT_EQ(b.Pixel(300, 97), 1);
  EXPECT_EQ(b.Pixel(300, 100), 0);
  EXPECT_EQ(b.Pixel(300, 101), 1);
  EXPECT_FALSE(b.reader.pictures.kept);
  EXPECT_TRUE(b.reader.pictures.buffer.empty());
  // Without a sheet there is nothing to animate.
  AnimateTitle(b.reader, 436, 100, 1);
  EXPECT_EQ(b.Pixel(436, 100), 1);
}

TEST(DrawTitleArt, ABookWithoutTitlePicturesGetsThePlainScreen) {
  TitleBook b(kVga350);
  b.reader.directory.pictureChunkCount = 2;
  DrawTitleArt(b.reader, "");
  EXPECT_EQ(b.Pixel(259, 20), 5);
  EXPECT_FALSE(b.reader.pictures.kept);
}

// Notes the frame on screen at every pause, types a key at pause `keyAt` and asks the run to end
// at pause `endAt`; counts the input waits, where a script's key would arrive.
class FrameWatcher : public HostPort {
 public:
  int x = 0, y = 0, keyAt = 0, endAt = 0, pauses = 0, inputWaits = 0;
  std::vector<std::pair<int, int>> shown;  // (band, frame) at each pause
  void Idle(Machine& m, IdleKind kind) override {
    if (kind == IdleKind::input) {
      ++inputWaits;
      return;
    }
    const auto at = [&](int dx) {
      return m.graph.pixels[static_cast<std::size_t>(y * m.graph.info.width + x + dx)];
    };
    shown.emplace_back(at(1) - 1, at(0) - 1);
    if (++pauses == keyAt) console::PushKey(m.console, *console::KeyByName("a"));
    if (pauses == endAt) m.endRequested = true;
    if (pauses > 1000) throw std::runtime_error("the animation does not end");
  }
  HostTime Clock(const Machine&) const override { return {}; }
};

TEST(AnimateTitle, AKeyEndsTheAnimationAtTheEndOfTheCycleWithoutFurtherFrames) {
  // A key during frame 5 skips the cycle's other 23 frames; one in the second cycle stops after
  // frame 2 of that cycle.
  for (const int keyAt : {5, 30}) {
    SCOPED_TRACE(keyAt);
    TitleBook b(kVga480);
    DrawTitleArt(b.reader, "");
    FrameWatcher host;
    host.x = 436;
    host.y = 339;
    host.keyAt = keyAt;
    b.machine.host = &host;
    AnimateTitle(b.reader, 436, 339, 1);
    ASSERT_EQ(host.pauses, keyAt);
    EXPECT_EQ(host.inputWaits, keyAt);  // every frame waits for a key before its pause
    for (int n = 0; n < keyAt; ++n) {
      const int inCycle = n % 28;
      const std::pair<int, int> expected = {inCycle / 10, inCycle % 10};
      EXPECT_EQ(host.shown[static_cast<std::size_t>(n)], expected) << n;
    }
    EXPECT_TRUE(console::KeyPressed(b.machine));  // left for the title screen
  }
}

TEST(AnimateTitle, ARequestToEndTheRunEndsTheAnimationAtOnce) {
  TitleBook b(kVga480);
  DrawTitleArt(b.reader, "");
  FrameWatcher host;
  host.x = 436;
  host.y = 339;
  host.endAt = 7;
  b.machine.host = &host;
  AnimateTitle(b.reader, 436, 339, 1);
  EXPECT_EQ(host.pauses, 7);  // no frame after the request
}

}  // namespace
}  // namespace lector::test
