// Images on every screen: the layout and size, saving and restoring, the put operations,
// clipping, and spans shorter than the image.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "screens.h"

namespace lector::graph {
namespace {

using ImageTest = ScreenTest;

// GetImage writes no further than the span it gets, so the buffer is sized by ImageSize for the
// same corners first.
std::vector<std::uint8_t> Grab(Graph& g, int x1, int y1, int x2, int y2) {
  std::vector<std::uint8_t> image(ImageSize(g, x1, y1, x2, y2));
  GetImage(g, x1, y1, x2, y2, image);
  return image;
}

// Some drawing to save and restore: a patterned bar crossed by lines of other colours.
void Scene(Graph& g) {
  // Leaves its fill style and the last colour set, so a test that needs others must set them
  // afterwards.
  SetFillStyle(g, LtBkSlashFill, 9);
  Bar(g, 0, 0, 150, 100);
  for (int c = 1; c < 16; ++c) {
    SetColor(g, c);
    Line(g, c * 9, 0, 150 - c * 4, 100);
  }
}

TEST_P(ImageTest, SizeAndLayoutAreThoseOfTheDriver) {
  const bool planar = ink == 15;
  // Ten pixels take two bytes. With four strips a row the three rows take 24 bytes, with one they
  // take 6; four bytes of header and two at the end make 30 or 12.
  const std::size_t size = planar ? 4u + 3 * 4 * 2 + 2 : 4u + 3 * 2 + 2;
  // The corners are given in reverse, which must not change the size.
  EXPECT_EQ(ImageSize(g, 9, 2, 0, 0), size);
  PutPixel(g, 0, 0, 5);
  // On a screen with one strip only bit 0 counts; it is set in this colour as well as in 5 and 3,
  // so all three pixels show there too.
  PutPixel(g, 9, 0, 8 | ink);
  PutPixel(g, 3, 2, 3);
  const auto image = Grab(g, 0, 0, 9, 2);
  ASSERT_EQ(image.size(), ImageSize(g, 0, 0, 9, 2));
  std::vector<std::uint8_t> expected(size, 0);
  // The header holds the width and height less one, each in two bytes with the low byte first. The
  // two bytes at the end stay 0.
  expected[0] = 9;
  expected[2] = 2;
  if (planar) {              // rows of four strips of two bytes: strip k holds colour bit k
    expected[4 + 0] = 0x80;  // colour 5: bits 0 and 2
    expected[4 + 4] = 0x80;
    expected[4 + 6 + 1] = 0x40;  // colour 15 at x 9: every strip, byte 1
    expected[4 + 4 + 1] = 0x40;
    expected[4 + 2 + 1] = 0x40;
    expected[4 + 0 + 1] = 0x40;
    expected[4 + 16 + 0] = 0x10;  // colour 3 at x 3, row 2: strips 0 and 1
    expected[4 + 16 + 2] = 0x10;
  } else {
    expected[4 + 0] = 0x80;
    expected[4 + 1] = 0x40;
    expected[4 + 4] = 0x10;
  }
  EXPECT_EQ(image, expected);
}

TEST_P(ImageTest, GetImageThenPutImageRestoresTheRectangle) {
  Scene(g);
  const Frame drawn = g.pixels;
  // Columns 13 to 77 start and end inside a byte of the screen, so the bits have to be shifted on
  // saving and the neighbours kept on restoring.
  const auto image = Grab(g, 13, 7, 77, 41);
  SetFillStyle(g, EmptyFill, 0);
  Bar(g, 13, 7, 77, 41);
  PutImage(g, 13, 7, image, CopyPut);
  EXPECT_TRUE(Same(g.pixels, drawn));

  PutImage(g, 200, 150, image, CopyPut);
  EXPECT_EQ(Grab(g, 200, 150, 264, 184), image);
  PutImage(g, 40, 30, image, XORPut);
  EXPECT_NE(g.pixels, drawn);
  PutImage(g, 40, 30, image, XORPut);
  // The copy put at (200, 150) is XORed with itself, which blanks that area again; the scene does
  // not reach it, so the whole screen must equal the first drawing.
  PutImage(g, 200, 150, image, XORPut);
  EXPECT_TRUE(Same(g.pixels, drawn));
}

TEST_P(ImageTest, PutOperationsCombineImageAndScreen) {
  // Bit by bit, 12 against 10 (1100 and 1010) meets all four pairs of screen and image bits. Where
  // only bit 0 counts, the four pixels together do the same.
  const std::array<int, 4> screen{12, 3, 1, 0}, source{10, 5, 0, 1};
  for (int x = 0; x < 4; ++x) PutPixel(g, x, 0, source[static_cast<std::size_t>(x)]);
  const auto image = Grab(g, 0, 0, 3, 0);
  struct Case {
    int op;
    int (*combine)(int screen, int image);
  };
  const Case cases[] = {
      {CopyPut, [](int, int s) { return s; }},     {XORPut, [](int d, int s) { return d ^ s; }},
      {OrPut, [](int d, int s) { return d | s; }}, {AndPut, [](int d, int s) { return d & s; }},
      {NotPut, [](int, int s) { return ~s; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    // The put before has changed this row, so each operation starts from the screen values again.
    for (int x = 0; x < 4; ++x) PutPixel(g, x, 1, screen[static_cast<std::size_t>(x)]);
    PutImage(g, 0, 1, image, c.op);
    for (int x = 0; x < 4; ++x) {
      const auto i = static_cast<std::size_t>(x);
      // The mask drops the high bits that ~ sets: for 10 on a screen of ink 15, NotPut gives 5.
      EXPECT_EQ(Pixel(x, 1), c.combine(screen[i] & ink, source[i] & ink) & ink) << x;
    }
  }
}

TEST_P(ImageTest, PutImageIsClippedToTheViewportOrTheScreen) {
  std::vector<std::uint8_t> image(ImageSize(g, 0, 0, 49, 49));
  SetFillStyle(g, SolidFill, ink);
  Bar(g, 0, 0, 49, 49);
  GetImage(g, 0, 0, 49, 49, image);
  g.pixels = Blank();

  SetViewPort(g, 20, 20, 40, 40, true);
  PutImage(g, -5, -5, image, CopyPut);
  Frame expected = Blank();
  Box(expected, 20, 20, 40, 40, ink);
  EXPECT_TRUE(Same(g.pixels, expected));

  SetViewPort(g, 20, 20, 40, 40, false);
  // From 20 − 5 = 15 the fifty pixels reach 64, and with clipping off the viewport's edge at 40 no
  // longer cuts them.
  PutImage(g, -5, -5, image, CopyPut);
  Box(expected, 15, 15, 64, 64, ink);
  SetViewPort(g, 0, 0, maxX, maxY, true);
  PutImage(g, maxX - 3, maxY - 5, image, CopyPut);
  // The last column lands on −45 + 49 = 4 and the last row on −40 + 49 = 9.
  PutImage(g, -45, -40, image, CopyPut);
  Box(expected, maxX - 3, maxY - 5, maxX, maxY, ink);
  Box(expected, 0, 0, 4, 9, ink);
  EXPECT_TRUE(Same(g.pixels, expected));
}

TEST_P(ImageTest, ShortSpansDrawAndStoreOnlyWholeRows) {
  SetFillStyle(g, SolidFill, ink);
  Bar(g, 0, 0, maxX, maxY);
  const auto image = Grab(g, 0, 0, 9, 3);
  // The six bytes taken off are the four of the header and the two at the end.
  const std::size_t row = (image.size() - 6) / 4;
  g.pixels = Blank();
  // Holds the header, two rows and one byte of the third; that third row is not drawn even in
  // part.
  PutImage(g, 0, 0, std::span(image).first(4 + 2 * row + 1), CopyPut);
  Frame expected = Blank();
  Box(expected, 0, 0, 9, 1, ink);
  EXPECT_TRUE(Same(g.pixels, expected));
  PutImage(g, 0, 10, std::span(image).first(3), CopyPut);
  // The header claims the largest size its two words can hold, with two bytes of data behind it,
  // short of a single row, so nothing may be drawn.
  std::vector<std::uint8_t> huge{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  PutImage(g, 0, 10, huge, CopyPut);
  EXPECT_TRUE(Same(g.pixels, expected));

  // Saving: the off-screen part is 0 and nothing is written past the span given.
  SetFillStyle(g, SolidFill, ink);
  Bar(g, 0, 0, maxX, maxY);
  SetViewPort(g, 5, 5, maxX, maxY, true);
  std::vector<std::uint8_t> saved(ImageSize(g, -8, -8, 7, 7) + 8, 0xAA);
  // Three bytes short takes away the two at the end and one of the last row, so 15 of the 16 rows
  // fit whole.
  const std::size_t span = saved.size() - 8 - 3;  // short of the spare bytes and one row byte
  GetImage(g, -8, -8, 7, 7, std::span(saved).first(span));
  const std::size_t rowBytes = (saved.size() - 8 - 6) / 16;
  // From the sixteenth row on the filler must be untouched, both inside the span and in the spare
  // bytes past it.
  for (std::size_t i = 4 + 15 * rowBytes; i < saved.size(); ++i) ASSERT_EQ(saved[i], 0xAA) << i;
  SetViewPort(g, 0, 0, maxX, maxY, true);
  g.pixels = Blank();
  PutImage(g, 100, 100, std::span(saved).first(4 + 15 * rowBytes), CopyPut);
  expected = Blank();
  // The area began at screen position −3, so the first three columns and rows were saved as 0 and
  // the ink starts at 103. Fifteen rows from 100 end at 114.
  Box(expected, 103, 103, 115, 114, ink);
  EXPECT_TRUE(Same(g.pixels, expected));
}

INSTANTIATE_TEST_SUITE_P(Screens, ImageTest, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
}  // namespace lector::graph
