// The bookmark: which pages can be marked, the star box that marking and unmarking leave in the
// title strip while the notice leaves no trace, and the question that offers the stored page.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include "render/page_title.h"
#include "tools/bookmark.h"
#include "tools_fixture.h"

namespace lector::test {
namespace {

constexpr int kStarLeft = 80;  // the page-number box ends at 79, the star box follows

// Page 5 is on screen and -100 stands for no mark. Passing 5 as the bookmark gives a page that was
// marked before its title was drawn, which serves as the model for one marked later.
struct BookmarkReader : ToolsReader {
  explicit BookmarkReader(graph::Adapter adapter, std::int16_t bookmark = -100)
      : ToolsReader(adapter) {
    // Letters outside ASCII are written as DOS code page bytes. A hex escape swallows the hex
    // digits that follow it, so the next character must not be a digit or a letter from a to f.
    // Message 79 names the settings file that the resume test writes.
    SetMessages({{1, "Lector"},
                 {16, "P\xa0gina marcada"},
                 {17, "Marca quitada"},
                 {19, "\xa8Volver a la p\xa0gina marcada? (S/N)"},
                 {25, "P\xa0g. "},
                 {79, "AJUSTES.DAT"}});
    HidePointer(reader);
    Clear(reader.colours.paperColour);
    // Something on the page under the notice, so that a trace of it would show.
    for (int y = reader.screen.barHeight + 1; y < reader.screen.maxY; y += 3)
      graph::Line(g(), 0, y, reader.screen.maxX, y);
    // Both pages must be set before the title is drawn, because the star box depends on whether
    // the current page is the marked one.
    reader.state.currentPage = 5;
    reader.state.bookmarkPage = bookmark;
    DrawPageTitle(reader, "Un t\xa1tulo");
    ShowPointer(reader);
    // Known values set after the drawing, so that the tests can see whether marking gives the
    // style and the colour back.
    reader.text.currentTextStyle = 3;
    graph::SetColor(g(), 1);
  }
  // Both ends of the rows and columns are included. The pixels come out row by row without the
  // size, so compare results taken over the same rectangle.
  std::vector<std::uint8_t> Rows(int from, int to, int x1, int x2) {
    std::vector<std::uint8_t> p;
    for (int y = from; y <= to; ++y)
      for (int x = x1; x <= x2; ++x) p.push_back(static_cast<std::uint8_t>(Pixel(x, y)));
    return p;
  }
  // The page below the strip; on 200-line screens the strip's boxes draw a line across the row
  // just below it.
  std::vector<std::uint8_t> Page() {
    return Rows(reader.screen.barHeight + 2, reader.screen.maxY, 0, reader.screen.maxX);
  }
};

TEST(BookmarkTest, OnlyBookPagesAndTheRemovalChangeTheMarkOrTheScreen) {
  // Starting from page 9 makes a wrongly accepted page show up, and also a refusal that clears the
  // mark.
  BookmarkReader on(graph::Adapter::vga, 9);
  const std::vector<std::uint8_t> before = on.machine.graph.pixels;
  // 0 and 31 lie just outside the book's pages 1 to 30, and -99 lies next to the removal value
  // -100.
  for (const int page : {0, 31, -1, -2, -99, 1000}) {
    SetBookmark(on.reader, static_cast<std::int16_t>(page));
    EXPECT_EQ(on.reader.state.bookmarkPage, 9) << page;
    EXPECT_EQ(on.reader.text.currentTextStyle, 3) << page;
  }
  EXPECT_TRUE(on.machine.graph.pixels == before);
  for (const int page : {1, 30, -100}) {
    SetBookmark(on.reader, static_cast<std::int16_t>(page));
    EXPECT_EQ(on.reader.state.bookmarkPage, page);
  }
}

TEST(BookmarkTest, MarkingDrawsTheStarBoxOfAMarkedPageAndLeavesThePageAsItWas) {
  for (const auto adapter : {graph::Adapter::vga, graph::Adapter::cga}) {
    BookmarkReader on(adapter);
    const std::vector<std::uint8_t> page = on.Page();
    SetBookmark(on.reader, 5);
    EXPECT_EQ(on.reader.state.bookmarkPage, 5);
    // Read after marking: the right edge of the star box follows from the anchor that the title
    // strip leaves behind.
    const int starRight = on.reader.text.anchorX - 2;
    ASSERT_GT(starRight, kStarLeft + 8);

    BookmarkReader marked(adapter, 5);
    const int strip = on.reader.screen.barHeight - 1;
    // The comparison starts at column 0, so it covers the page-number box as well as the star box,
    // and stops one pixel short of the star box's right edge.
    EXPECT_TRUE(on.Rows(0, strip, 0, starRight - 1) == marked.Rows(0, strip, 0, starRight - 1));
    // The notice is gone again.
    EXPECT_TRUE(on.Page() == page);
    EXPECT_EQ(on.reader.text.currentTextStyle, 3);
    EXPECT_EQ(graph::GetColor(on.machine.graph), 1);
    EXPECT_TRUE(on.PointerGivenBack());
  }
}

TEST(BookmarkTest, RemovingDrawsABlankBoxWhereTheStarWas) {
  for (const auto adapter : {graph::Adapter::vga, graph::Adapter::cga}) {
    BookmarkReader on(adapter, 5);
    const std::vector<std::uint8_t> before = on.machine.graph.pixels;
    SetBookmark(on.reader, -100);
    EXPECT_EQ(on.reader.state.bookmarkPage, -100);
    const int starRight = on.reader.text.anchorX - 2;
    const int fill = on.reader.colours.colourClass == 1 ? 1 : on.reader.colours.fillColour;
    bool starWasThere = false;
    // The margins keep the frame out: the scan covers rows 3 to barHeight - 4 and columns 83 to
    // starRight - 3.
    for (int y = 3; y < on.reader.screen.barHeight - 3; ++y)
      for (int x = kStarLeft + 3; x < starRight - 2; ++x) {
        EXPECT_EQ(on.Pixel(x, y), fill) << x << "," << y;
        starWasThere |= before[static_cast<std::size_t>(y * 640 + x)] != fill;
      }
    // Without a star in the earlier picture, the blank interior would prove nothing about the
    // removal.
    EXPECT_TRUE(starWasThere);
    // The box keeps its frame.
    EXPECT_EQ(on.Pixel(kStarLeft, 2), before[2 * 640 + kStarLeft]);
    EXPECT_TRUE(on.PointerGivenBack());
  }
}

TEST(BookmarkTest, TheResumeQuestionOffersOnlyAStoredPageOfTheBook) {
  struct Case {
    std::optional<std::int16_t> stored;  // none: no settings file
    std::uint8_t answer;
    std::int16_t start, bookmark;
  };
  // A start of -1 means that no page was chosen. Refusing the offer with N or 27 still keeps the
  // stored bookmark: 7 answered with N gives start -1 and bookmark 7. Values outside 1 to 30 leave
  // the bookmark at -100.
  const Case cases[] = {
      {std::nullopt, 'S', -1, -100},
      {0, 'S', -1, -100},
      {31, 'S', -1, -100},
      {-100, 'S', -1, -100},
      {7, 'S', 7, 7},
      {7, 's', 7, 7},
      {7, 'N', -1, 7},
      {7, 27, -1, 7},
      {30, 'S', 30, 30},
  };
  for (const Case& c : cases) {
    BookmarkReader on(graph::Adapter::vga);
    if (c.stored) {
      // The page is stored as 16 bits, low byte first: 7 becomes 07 00 and -100 becomes 9C FF.
      const auto w = static_cast<std::uint16_t>(*c.stored);
      std::ofstream(on.folder / "AJUSTES.DAT", std::ios::binary)
          << static_cast<char>(w & 0xFF) << static_cast<char>(w >> 8);
    }
    std::vector<std::string> asked;
    // The hook takes the place of the keyboard: it records the question and returns the case's
    // answer. An empty record therefore shows that nothing was asked.
    on.reader.hooks.askKey = [&](Reader&, std::string_view q) {
      asked.emplace_back(q);
      return c.answer;
    };
    const int stored = c.stored.value_or(-100);
    EXPECT_EQ(AskResume(on.reader), c.start) << stored;
    EXPECT_EQ(on.reader.state.bookmarkPage, c.bookmark) << stored;
    const bool offered = stored >= 1 && stored <= 30;
    EXPECT_EQ(asked, offered ? std::vector<std::string>{GetMessage(on.reader, 19)}
                             : std::vector<std::string>{})
        << stored;
  }
}

}  // namespace
}  // namespace lector::test
