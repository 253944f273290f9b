// The page frame around the page text.
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "render/text_styles.h"
#include "shell/draw_page.h"

namespace lector::test {
namespace {

// Draws whole pages through DrawPage, with sections that differ only in text style, and checks the
// accent colour and styles it leaves in the reader.
SectionRecord Section(std::uint16_t textStyle) {
  return {1, 1, 0, 0, 100, textStyle, 64};
}

TEST(DrawPage, StartPageTakesAccentZeroAndTheStyleIsRestored) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  p.LoadPages({"texto\r\n"});
  p.reader.state.currentPage = -1;
  SelectTextStyle(p.reader, 3);
  DrawPage(p.reader, Section(2));
  EXPECT_EQ(p.reader.text.accentColour, 0);
  EXPECT_EQ(p.reader.render.pageStyle, 2);
  EXPECT_EQ(p.reader.text.currentTextStyle, 3);
}

TEST(DrawPage, SmallScreenDrawsTheTallStylesAsStyleZero) {
  PageReader p(graph::Adapter::cga);
  p.LoadPages({"texto\r\n"});
  p.reader.state.currentPage = 1;
  // SelectTextStyle itself keeps style 8 on CGA, so the 0 comes from a separate rule for page
  // styles, which also turns 100 into 0.
  DrawPage(p.reader, Section(8));
  EXPECT_EQ(p.reader.render.pageStyle, 0);
  DrawPage(p.reader, Section(100));
  EXPECT_EQ(p.reader.render.pageStyle, 0);
}

}  // namespace
}  // namespace lector::test
