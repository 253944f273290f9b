// Text boxes and their anchors, centred text, and the title strip.
#include <gtest/gtest.h>

#include "../markup.h"
#include "page_fixture.h"
#include "render/page_title.h"
#include "render/text_box.h"
#include "render/text_styles.h"

namespace lector::test {
namespace {

// Draws boxes, centred text and page titles on a headless screen and measures them by the extent
// of their colours. Each part of a box gets a colour of its own, so Bounds can find one edge
// without the others. Besides the pixels, the tests read the anchor a box leaves behind and check
// that the style, colour and text alignment set beforehand are in force again afterwards.
// AnchorCase pairs one choice of anchors with the box and the anchor values expected from it.
struct AnchorCase {
  HAnchor hAnchor;
  VAnchor vAnchor;
  Rect box;  // with w the padded text's width and th 8 + 8, from (300, 200)
  int anchorX, anchorY;
};

TEST(DrawTextBox, AnchorsPlaceTheBoxAndLeaveTheNextPlace) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  SelectTextStyle(p.reader, 0);
  const int w = 8 * 4;  // " ab " in style 0
  // With w = 32 the left, top box ends at 332, 216 and leaves 334, 218, two pixels beyond. The
  // right, bottom box starts at 268, 184 and leaves 267, 183, one pixel before. The centred box
  // leaves half its size, 16 and 8, instead of a screen position.
  const AnchorCase cases[] = {
      {HAnchor::left, VAnchor::top, {300, 200, 300 + w, 216}, 300 + w + 2, 218},
      {HAnchor::centre, VAnchor::middle, {300 - w / 2, 192, 300 + w / 2, 208}, w / 2, 8},
      {HAnchor::right, VAnchor::bottom, {300 - w, 184, 300, 200}, 300 - w - 1, 183},
  };
  for (const AnchorCase& c : cases) {
    p.Clear();
    // The interior is filled with 1, which is neither edge colour nor text colour, so it cannot
    // widen the bounds measured below.
    graph::SetFillStyle(p.g(), graph::SolidFill, 1);
    DrawTextBox(p.reader, "ab", 300, 200, 0, {9, 6, 11}, 0, c.hAnchor, c.vAnchor);
    const Rect light = p.Bounds(9), dark = p.Bounds(6);
    // The light edge gives the top left corner and the dark edge the bottom right one. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ((Rect{light.x1, light.y1, dark.x2, dark.y2}), c.box) << static_cast<int>(c.hAnchor);
    EXPECT_EQ(p.reader.text.anchorX, c.anchorX) << static_cast<int>(c.hAnchor);
    EXPECT_EQ(p.reader.text.anchorY, c.anchorY) << static_cast<int>(c.hAnchor);
    EXPECT_GT(p.Count(11), 0);
  }
}

TEST(DrawTextBox, BottomRightBoxEndsAtTheCornerAndRestoresTheDrawingState) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  const ScreenMetrics& s = p.reader.screen;
  // Style 2, colour 4 and the fill are set first, so that the checks at the end can tell whether
  // the box put back what it changed.
  SelectTextStyle(p.reader, 2);
  graph::SetColor(p.g(), 4);
  graph::SetFillStyle(p.g(), graph::SolidFill, 1);
  DrawTextBox(p.reader, "\xd8", s.maxX, s.maxY - s.barHeight - 1, 0, {11, 6, 11}, 0, HAnchor::right,
              VAnchor::bottom);
  const Rect dark = p.Bounds(6);
  EXPECT_EQ(dark.x2, s.maxX);
  EXPECT_EQ(dark.y2, s.maxY - s.barHeight - 1);
  // One character with a blank on each side is three cells of 8 pixels, and the next place is one
  // pixel further left.
  EXPECT_EQ(p.reader.text.anchorX, s.maxX - 3 * 8 - 1);
  EXPECT_EQ(p.reader.text.currentTextStyle, 2);
  EXPECT_EQ(graph::GetColor(p.g()), 4);
  EXPECT_EQ(graph::GetTextSettings(p.g()).vert, graph::TopText);
}

TEST(DrawTextBox, TwoColourScreenWritesTheOppositeOfTheFill) {
  PageReader p(graph::Adapter::cga);
  graph::SetFillStyle(p.g(), graph::SolidFill, 1);
  DrawTextBox(p.reader, "ab", 100, 50, 0, {9, 6, 11}, 0, HAnchor::left, VAnchor::top);
  // The interior is colour 1 and the text in colour 0 shows on it.
  int dark = 0;
  // The text starts one blank cell after x = 100, so its two cells cover 108 to 123. The loop must
  // keep inside the box, since pixels around it may be 0 as well.
  for (int y = 53; y < 63; ++y)
    for (int x = 108; x < 124; ++x) dark += p.Pixel(x, y) == 0;
  EXPECT_GT(dark, 0);
}

TEST(CentreText, LeadingStyleSwitchMeasuresAndDrawsInThatStyle) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  SelectTextStyle(p.reader, 0);
  graph::SetColor(p.g(), 4);
  CentreText(p.reader, Markup("{style}8AB"), 0, 100, 320);
  // Style 8 cells are 16 pixels wide: "AB" spans 32 pixels centred on 320.
  const Rect ink = p.Bounds(4);
  EXPECT_GE(ink.x1, 304);
  EXPECT_LE(ink.x2, 336);
  // In 8-pixel cells the two letters could not spread over more than 16 pixels, so this rules out
  // style 0.
  EXPECT_GT(ink.x2 - ink.x1, 16);
  EXPECT_EQ(p.reader.text.currentTextStyle, 0);
}

TEST(CentreInField, PadsToSixtyWithTheTextNearTheMiddle) {
  // Of the 56 blanks 27 go before the text and 29 after it.
  EXPECT_EQ(CentreInField("abcd"), std::string(27, ' ') + "abcd" + std::string(29, ' '));
  const std::string sixty(60, 'x');
  EXPECT_EQ(CentreInField(sixty), sixty);
  EXPECT_EQ(CentreInField(std::string(59, 'x')), std::string(59, 'x') + " ");
  // Text longer than the field is cut at 80 characters, not at 60.
  EXPECT_EQ(CentreInField(std::string(90, 'x')).size(), 80u);
}

TEST(DrawPageTitle, BookmarkedPageShowsTheStarBetweenNumberAndTitle) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  p.reader.directory.lastPage = 10;
  p.reader.state.currentPage = 5;
  DrawPageTitle(p.reader, "Titulo");
  // A copy, because the second title is drawn over the same pixel buffer.
  const std::vector<std::uint8_t> plain = p.g().pixels;
  const int titleRight = p.Bounds(6).x2;

  p.Clear();
  p.reader.state.bookmarkPage = 5;
  DrawPageTitle(p.reader, "Titulo");
  EXPECT_NE(p.g().pixels, plain);
  // The star takes its room from the title box, whose right end stays put.
  EXPECT_EQ(p.Bounds(6).x2, titleRight);
  // The star box: right of the page box (0..80), before the title box begins.
  int starRows = 0;
  for (int x = 80; x < 110; ++x) starRows += p.Pixel(x, 3) == 9;
  EXPECT_GT(starRows, 0);
  // Twenty lines of lineHeight 20 centred on 480 lines.
  EXPECT_EQ(p.reader.screen.lineHeight, 20);
  // (479 − 20 × 20) / 2 is 39.5, cut to 39.
  EXPECT_EQ(p.reader.render.textTop, 39);
}

TEST(DrawPageTitle, SmallScreenUsesStyleThirteenAndSpecialPagesHaveTheirBoxes) {
  PageReader p(graph::Adapter::cga);
  int toolbarCalls = 0;
  p.reader.hooks.drawToolbar = [&](Reader&, int collapsed) {
    EXPECT_EQ(collapsed, 1);
    ++toolbarCalls;
  };
  p.reader.state.currentPage = 0;
  DrawPageTitle(p.reader, "no se muestra");
  EXPECT_EQ(toolbarCalls, 1);
  // Style 13 boxes: 14 lines from the top, the frame drawn 5 lines shorter.
  EXPECT_EQ(p.Bounds(1).y2, 10);
  p.reader.state.currentPage = 1000;
  DrawPageTitle(p.reader, "");
  // The count stays at 1: page 0 calls the toolbar hook, page 1000 does not.
  EXPECT_EQ(toolbarCalls, 1);
}

}  // namespace
}  // namespace lector::test
