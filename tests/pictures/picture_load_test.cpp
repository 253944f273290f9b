// LoadPicture on records made here: decoding and putting, every reveal effect ending with the
// same pixels, measuring, halving on 200-line screens, one plane on CGA, the buffer modes, and
// damaged records refused.
#include <algorithm>
#include <numeric>

#include "picture_fixture.h"
#include "pictures/picture_record.h"
#include "platform/console/console.h"
#include "reader/halt.h"

namespace lector::test {
namespace {

// A 1-bit picture whose set bits show every row and column differently.
SamplePicture Checks(int w = 21, int h = 11) {
  SamplePicture s;
  s.width = w;
  s.height = h;
  // Row 0 gives 0, 2, 4, 1, 3 for x = 0 to 4, so x = 0 and 3 are set and x = 1 is clear; later
  // tests count on (0, 0) being set and (1, 0) clear. The default width of 21 also leaves three
  // padding bits in the last byte of each row.
  s.colour = [](int x, int y) { return (x * 7 + y * 3) % 5 < 2 ? 1 : 0; };
  return s;
}

// Gives 0 when the load completes, otherwise the code of the RunTimeError; an exception of another
// type passes through and fails the test.
int RunErrorCode(PictureBook& b, const PictureCall& call) {
  try {
    LoadPicture(b.reader, call);
  } catch (const RunTimeError& e) {
    return e.code;
  }
  return 0;
}

TEST(LoadPicture, PutsAFourPlanePictureAndLeavesItsSizeAndCaption) {
  PictureBook b(kVga480);
  SamplePicture s;
  // 19 columns take three bytes per strip, so five padding bits follow each row; the check at x =
  // 30 + 19 sees that they stay black.
  s.width = 19;
  s.height = 5;
  s.planes = 4;
  s.colour = [](int x, int y) { return (x + 3 * y) % 16; };
  s.caption = "Un faro";
  b.Write("pic", LiteralStream(DecodedPicture(s)));
  PictureCall call = b.Call(100, 30, 40);
  call.hasCaption = true;
  LoadPicture(b.reader, call);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) ASSERT_EQ(b.Pixel(30 + x, 40 + y), s.colour(x, y)) << x << y;
  EXPECT_EQ(b.Pixel(30 + s.width, 40), 0);
  // The anchor is both input and output: it held (30, 40) as the position and comes back as width
  // − 1 and height − 1. That is why Call sets it anew for each load.
  EXPECT_EQ(b.reader.text.anchorX, 18);
  EXPECT_EQ(b.reader.text.anchorY, 4);
  EXPECT_EQ(b.reader.pictures.workText, "Un faro");
  EXPECT_TRUE(b.reader.pictures.buffer.empty());  // buffer mode 0 frees it
  const graph::ViewPort v = graph::GetViewSettings(b.g());
  EXPECT_EQ(v.x2, 639);
  EXPECT_EQ(v.y2, 479);
}

TEST(LoadPicture, EveryRevealEffectEndsWithThePicture) {
  for (const Screen* screen : {&kEga, &kCga}) {
    for (const bool invert : {false, true}) {
      for (const int effect : {1, 2, 3, 4, 9, 13, 15, 16, 17}) {
        if (effect == 1 && invert) continue;  // the row wipe ignores invert
        SCOPED_TRACE(std::string(screen->name) + " effect " + std::to_string(effect) +
                     (invert ? " inverted" : ""));
        PictureBook b(*screen);
        // 15 on EGA and 1 on CGA: the ink, and also the mask that keeps the bar colour 3 within
        // the screen's range.
        const int top = b.reader.colours.colourClass;
        const SamplePicture s = Checks();
        b.Write("pic", LiteralStream(DecodedPicture(s)));
        // On CGA 3 & 1 is 1, the same as the ink, so clear bits read 0 there only if the
        // background really was cleared.
        graph::SetFillStyle(b.g(), graph::SolidFill, 3 & top);
        graph::Bar(b.g(), 0, 0, 100, 100);
        PictureCall call = b.Call(effect, 10, 20);
        call.invert = invert;
        call.clearBackground = true;
        call.ink = static_cast<std::int16_t>(top);
        call.paper = 0;
        LoadPicture(b.reader, call);
        for (int y = 0; y < s.height; ++y)
          for (int x = 0; x < s.width; ++x) {
            // Inverted, the fill takes the ink and the clear bits are plotted in the paper.
            ASSERT_EQ(b.Pixel(10 + x, 20 + y), s.colour(x, y) == 1 ? top : 0) << x << "," << y;
          }
        EXPECT_EQ(b.Pixel(10 + s.width + 1, 20), 3 & top);  // outside stays
      }
    }
  }
}

TEST(LoadPicture, PlottedEffectsLeaveClearBitsAlone) {
  PictureBook b(kEga);
  const SamplePicture s = Checks();
  b.Write("pic", LiteralStream(DecodedPicture(s)));
  graph::SetFillStyle(b.g(), graph::SolidFill, 4);
  graph::Bar(b.g(), 0, 0, 100, 100);
  // Unlike the test above, clearBackground is not set here, so the bar's colour 4 has to show
  // through the clear bits.
  LoadPicture(b.reader, b.Call(13, 10, 20));
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      ASSERT_EQ(b.Pixel(10 + x, 20 + y), s.colour(x, y) == 1 ? 15 : 4);
}

TEST(LoadPicture, RowsUpStopsWhileAKeyWaits) {
  PictureBook b(kEga);
  b.Write("pic", LiteralStream(DecodedPicture(Checks())));
  // The key must be queued before the load. With it waiting, not even the set bit at (0, 0) is
  // plotted, and all 21 × 11 pixels stay 0.
  console::PushKey(b.machine.console, console::KeystrokeForChar('a'));
  LoadPicture(b.reader, b.Call(3, 10, 20));
  EXPECT_EQ(b.Area(10, 20, 21, 11), std::vector<int>(21 * 11, 0));
}

TEST(LoadPicture, EffectZeroMeasuresFromEightStoredBytes) {
  PictureBook b(kVga480);
  Bytes stored = LiteralStream(DecodedPicture(Checks(300, 120)));
  // One flag byte and seven literals: the four bytes of the size words and three of pixels. This
  // is enough to measure 300 × 120, and it is why `produced` is 7 below.
  stored.resize(8);
  b.Write("pic", stored);
  LoadPicture(b.reader, b.Call(0, 5, 5, 2));
  EXPECT_EQ(b.reader.text.anchorX, 299);
  EXPECT_EQ(b.reader.text.anchorY, 119);
  EXPECT_EQ(b.reader.pictures.produced, 7u);
  // Pixels are unsigned, so a sum of 0 means that every one is still 0 and nothing was drawn.
  EXPECT_EQ(std::accumulate(b.g().pixels.begin(), b.g().pixels.end(), 0), 0);
}

TEST(LoadPicture, HalvesRowsOnlyBelow200Lines) {
  SamplePicture s;
  s.width = 8;
  s.height = 7;
  s.colour = [](int x, int y) { return x == y ? 1 : 0; };  // a diagonal tells the rows apart
  for (const Screen* screen : {&kCga, &kEga}) {
    PictureBook b(*screen);
    b.Write("pic", LiteralStream(DecodedPicture(s)));
    PictureCall call = b.Call(2, 0, 0);
    call.halveOn200 = true;
    call.ink = 1;
    LoadPicture(b.reader, call);
    if (screen == &kCga) {
      EXPECT_EQ(b.reader.text.anchorY, 2);  // rows 1, 3 and 5 remain
      // Row r on the screen comes from stored row 2r + 1, whose diagonal bit lies at x = 2r + 1;
      // had the even rows been kept, it would lie at 2r. Seven rows halve to three, so the last
      // stored row is dropped too.
      for (int r = 0; r < 3; ++r) EXPECT_EQ(b.Pixel(2 * r + 1, r), 1) << r;
      EXPECT_EQ(b.Area(0, 3, 8, 4), std::vector<int>(32, 0));
    } else {
      EXPECT_EQ(b.reader.text.anchorY, 6);
      EXPECT_EQ(b.Pixel(6, 6), 1);
    }
  }
}

TEST(LoadPicture, PlaneEffectsOnCgaPutOneStripAtHalfHeight) {
  SamplePicture s;
  s.width = 8;
  s.height = 4;
  s.planes = 4;
  // Colour 4 has its bit in strip 2 and colour 2 in strip 1. Column 7 must therefore stay empty in
  // the result, which shows that the strips are not mixed.
  s.colour = [](int x, int y) { return x == 2 * y ? 4 : (x == 7 ? 2 : 0); };
  PictureBook b(kCga);
  b.Write("pic", LiteralStream(DecodedPicture(s)));
  LoadPicture(b.reader, b.Call(112, 0, 0));  // strip 2: the colour-4 bits of rows 0 and 2
  EXPECT_EQ(b.Area(0, 0, 8, 2), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0,  //
                                                  0, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(b.reader.text.anchorY, 1);
}

// The order of calls matters: mode 2 fills the buffer, mode 4 draws from it and keeps it, effect
// 1000 refills it, and mode 3 draws and frees it.
TEST(LoadPicture, KeptBufferIsDrawnAgainAndFreedByMode3) {
  PictureBook b(kVga480);
  SamplePicture s = Checks();
  s.planes = 4;
  s.colour = [](int x, int y) { return (x ^ y) & 15; };
  b.Write("pic", LiteralStream(DecodedPicture(s)));
  LoadPicture(b.reader, b.Call(100, 0, 0, 2));  // loads, does not draw
  EXPECT_EQ(b.Pixel(1, 0), 0);
  LoadPicture(b.reader, b.Call(100, 50, 60, 4));
  EXPECT_EQ(b.Pixel(51, 60), 1);
  // Effect 1000 expands another whole file into the kept buffer.
  s.colour = [](int, int) { return 9; };
  b.Write("other", LiteralStream(DecodedPicture(s)));
  PictureCall again = b.Call(1000);
  again.name = "other";
  LoadPicture(b.reader, again);
  LoadPicture(b.reader, b.Call(100, 100, 60, 3));
  // The call still names "pic", whose colour at (1, 0) is 1; the 9 shows that the pixels came from
  // the buffer refilled from "other".
  EXPECT_EQ(b.Pixel(101, 60), 9);
  EXPECT_FALSE(b.reader.pictures.kept);
  // With nothing kept, mode 4 is a read error even though the file "pic" exists.
  EXPECT_EQ(RunErrorCode(b, b.Call(100, 0, 0, 4)), kReadError);
}

TEST(LoadPicture, DisplayClassSkipsPicturesOfTheOtherScreens) {
  PictureBook b(kCga);
  b.Write("pic", LiteralStream(DecodedPicture(Checks())));
  PictureCall call = b.Call(2, 0, 0);
  call.displayClass = 1;
  LoadPicture(b.reader, call);
  // A picture that was loaded would leave 20 here; 0 is the position Call set, so the skipped call
  // did not touch the anchor.
  EXPECT_EQ(b.reader.text.anchorX, 0);
  call.displayClass = 4;  // ink 0 on paper 1
  call.clearBackground = true;
  LoadPicture(b.reader, call);
  EXPECT_EQ(b.Pixel(0, 0), 0);
  EXPECT_EQ(b.Pixel(1, 0), 1);
}

TEST(LoadPicture, FindsNumberedRecordsBehindTheTextArea) {
  PictureBook b(kEga);
  BookDirectory& d = b.reader.directory;
  d.storageMode = 1;
  d.chapterCount = 1;
  // The three chunk sizes add up to the 12 bytes of text that stand before the pictures.
  d.chunkSizeTable[1] = 3;
  d.chunkSizeTable[2] = 4;
  d.chunkSizeTable[3] = 5;
  const Bytes record = LiteralStream(DecodedPicture(Checks()));
  d.pictureChunkCount = 3;
  // Picture p has its size at entry p + 1. Entries 1 and 2 (2 + 6 bytes) come before picture 2, so
  // its record starts at 12 + 8 = 20.
  d.pictureChunkSizeTable[1] = 2;
  d.pictureChunkSizeTable[2] = 6;
  d.pictureChunkSizeTable[3] = static_cast<std::uint16_t>(record.size());
  Bytes file(12 + 8 + record.size(), 0xEE);  // the text area and pictures 0 and 1, then 2
  std::copy(record.begin(), record.end(), file.begin() + 12 + 8);
  b.Write("15.cpz", file);
  PictureCall call = b.Call(2, 0, 0);
  call.name = "15.cpz";
  call.pictureNumber = 2;
  LoadPicture(b.reader, call);
  EXPECT_EQ(b.reader.text.anchorX, 20);
  EXPECT_EQ(b.Pixel(0, 0), 15);
}

TEST(LoadPicture, DamagedRecordsAreRefused) {
  const Bytes good = LiteralStream(DecodedPicture(Checks()));
  // The good record is 44 bytes, so 22 remain: three flags and 19 literals. The size words
  // survive, but only 15 of the 33 pixel bytes do.
  Bytes truncated = good;
  truncated.resize(good.size() / 2);
  // Matches of 18 spaces, again and again: more than the picture buffer holds.
  Bytes flood;
  for (int i = 0; i < 4000; ++i)
    flood.insert(flood.end(), {0x00, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F,
                               0, 0x0F, 0, 0x0F});
  struct Case {
    const char* what;
    Bytes file;
    std::string name;
    std::int16_t pictureNumber;
  };
  // Picture number 0 takes the whole file. The last three cases store a good record, so their
  // refusal rests on the number or the name alone.
  const Case cases[] = {
      {"pixels cut short", truncated, "pic", 0},
      {"no size words", {0xFF, 1, 2}, "pic", 0},
      {"larger than the buffer", flood, "pic", 0},
      {"a number beyond the table", good, "pic", 5},
      {"a record past the file's end", good, "pic", 1},
      {"a name with a folder", good, "..\\pic", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PictureBook b(kEga);
    b.reader.directory.pictureChunkCount = 2;
    // Entry 2 is the size of picture 1, far longer than the file; number 5 lies beyond the two
    // entries counted.
    b.reader.directory.pictureChunkSizeTable[2] = 60000;
    b.Write("pic", c.file);
    PictureCall call = b.Call(2, 0, 0);
    call.name = c.name;
    call.pictureNumber = c.pictureNumber;
    EXPECT_EQ(RunErrorCode(b, call), kReadError);
  }
}

}  // namespace
}  // namespace lector::test
