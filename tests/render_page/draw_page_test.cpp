// The page frame around the page text, and pages of the demo book drawn as cpzinfo --render
// draws them.
#include <gtest/gtest.h>

#include <filesystem>

#include "authoring/page_render.h"
#include "page_fixture.h"
#include "shell/draw_page.h"

namespace lector::test {
namespace {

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
  DrawPage(p.reader, Section(8));
  EXPECT_EQ(p.reader.render.pageStyle, 0);
  DrawPage(p.reader, Section(100));
  EXPECT_EQ(p.reader.render.pageStyle, 0);
}

TEST(RenderRequestedPage, DemoContentsPageIsAMenuAndEveryAdapterWritesItsPng) {
  RenderRequest request;
  request.book = LECTOR_DEMO_BOOK;
  request.page = 0;
  Machine machine;
  Reader reader(machine);
  PrepareReader(machine, reader, request);
  RenderRequestedPage(reader, request);
  EXPECT_EQ(reader.state.menuMode, 2);
  EXPECT_GT(reader.render.entryCount, 3);
  EXPECT_EQ(reader.render.links.target[1], 1);

  for (const graph::Adapter adapter :
       {graph::Adapter::vga, graph::Adapter::ega, graph::Adapter::cga, graph::Adapter::hercules}) {
    request.adapter = adapter;
    request.page = 11;
    request.focus = std::pair{2, 1};
    const std::filesystem::path png =
        std::filesystem::temp_directory_path() / "lector_render_page_test.png";
    RenderPageToPng(request, png);
    EXPECT_GT(std::filesystem::file_size(png), 100u);
    std::filesystem::remove(png);
  }
}

}  // namespace
}  // namespace lector::test
