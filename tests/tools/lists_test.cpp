// The index list and the style list: their frames and rows on each screen class, their entries
// as links, where the selection starts, and the styles the entries choose.
#include <gtest/gtest.h>

#include <vector>

#include "../markup.h"
#include "render/text_styles.h"
#include "shell/selection.h"
#include "shell/toolbar.h"
#include "tools/lists.h"
#include "tools_fixture.h"

namespace lector::test {
namespace {

// Messages 40 to 42 are the index items, 66 is the heading of the style list and 84 the sample
// shown in its rows. The sample can be replaced to try one without a link.
struct ListReader : ToolsReader {
  explicit ListReader(graph::Adapter adapter,
                      const std::string& sample = Markup("{link}-1Así se leerán{plain}"))
      : ToolsReader(adapter) {
    // The style list marks the toolbar through this hook; its test reads the drawn state
    // afterwards.
    reader.hooks.markToolbarNotDrawn = MarkToolbarNotDrawn;
    SetMessages({{40, Markup("{link}3 Primero")},
                 {41, Markup("{link}12 Segundo y más largo")},
                 {42, Markup("{link}7 Tercero")},
                 {66, "Elija el estilo"},
                 {84, sample}});
    HidePointer(reader);
    Clear(reader.colours.paperColour);
    ShowPointer(reader);
    reader.text.currentTextStyle = 3;
  }
  const LinkTable& Links() const { return reader.render.links; }
  // The link table is filled from slot 1, so slot 0 is skipped and entryCount values are copied.
  std::vector<int> Column(const std::array<std::int16_t, kLinkTableSize + 1>& field) const {
    return {field.begin() + 1, field.begin() + 1 + reader.render.entryCount};
  }
};

TEST(IndexListTest, FramesTheMessagesAtTheRightInRowsOfTheScreenClass) {
  struct Case {
    graph::Adapter adapter;
    std::int16_t last;
    std::int16_t startAt;
    int rowHeight;
    std::vector<int> targets;
    int selected;
  };
  // A remembered selection beyond the last entry falls back to 1, not to the last one: 2 with a
  // single item and 9 with three both start at 1.
  const Case cases[] = {
      {graph::Adapter::vga, 42, 2, 10, {3, 12, 7}, 2},
      {graph::Adapter::vga, 40, 2, 10, {3}, 1},
      {graph::Adapter::cga, 42, 9, 8, {3, 12, 7}, 1},
  };
  for (const Case& c : cases) {
    ListReader on(c.adapter);
    Reader& r = on.reader;
    r.render.menuSelection[4] = c.startAt;
    // The list is laid out in style 0, so the expected width has to be measured in that style.
    // Style 3 is then put back to let the check after the call see that the caller's style
    // survives.
    SelectTextStyle(r, 0);
    const int widest = MarkupTextWidth(r, GetMessage(r, c.last == 40 ? 40 : 41));
    SelectTextStyle(r, 3);
    ShowIndexList(r, 40, c.last);

    EXPECT_EQ(r.state.menuMode, 4);
    EXPECT_EQ(on.Column(on.Links().target), c.targets);
    EXPECT_EQ(r.render.selectedEntry, c.selected);
    // The frame leaves 8 pixels on both sides of the widest item and ends 10 pixels before maxX.
    const int width = widest + 16, left = r.screen.maxX - width - 10;
    // Every item is padded to the widest, so each highlight spans the row inside the frame.
    for (int i = 1; i <= r.render.entryCount; ++i) {
      const auto e = static_cast<std::size_t>(i);
      EXPECT_EQ(on.Links().left[e], left + 8) << i;
      EXPECT_EQ(on.Links().right[e], left + 8 + widest) << i;
      EXPECT_EQ(on.Links().bottom[e], on.Links().bottom[1] + (i - 1) * c.rowHeight) << i;
    }
    // One row more than there are items: three items give 42 - 40 + 2 = 4 rows, so the frame is 40
    // pixels high with rows of 10.
    const int rows = c.last - 40 + 2, top = r.render.textTop;
    if (c.adapter == graph::Adapter::vga) {
      EXPECT_EQ(on.Bounds(r.colours.shadowEdgeColour),
                (Rect{left, top, left + width, top + rows * c.rowHeight}));
      EXPECT_EQ(on.Pixel(left, top), r.colours.lightEdgeColour);
    }
    EXPECT_EQ(r.text.currentTextStyle, 3);
    EXPECT_TRUE(on.PointerGivenBack());
  }
}

TEST(StyleListTest, StartsAtTheEntryOfTheCurrentStyleAndGivesEveryEntryAStyleTarget) {
  // The pairs follow the order of the entries' styles, 2, 12, 7, 11, 10, 0, 3, 6: style 0 is the
  // sixth and style 6 the eighth. Styles 5 and 13 are not among them, so the selection starts at
  // entry 1.
  const std::pair<int, int> cases[] = {{2, 1}, {12, 2}, {0, 6}, {6, 8}, {5, 1}, {13, 1}};
  for (const auto& [style, entry] : cases) {
    ListReader on(graph::Adapter::vga);
    Reader& r = on.reader;
    SelectTextStyle(r, style);
    // Set to a drawn state first, so that the 0 found afterwards must come from the call.
    r.shell.toolbarDrawnState = 1;
    ShowStyleList(r);
    EXPECT_EQ(r.state.menuMode, 20);
    EXPECT_EQ(r.render.selectedEntry, entry) << style;
    // The rows share one sample whose link says -1, yet their targets run from 31 to 38: the list
    // supplies its own numbers.
    EXPECT_EQ(on.Column(on.Links().target), (std::vector<int>{31, 32, 33, 34, 35, 36, 37, 38}));
    EXPECT_EQ(r.text.currentTextStyle, style);
    EXPECT_EQ(r.shell.toolbarDrawnState, 0);  // drawn anew with the page
    EXPECT_TRUE(on.PointerGivenBack());
  }
}

TEST(StyleListTest, RowsFrameAndChoicesFollowTheScreenClass) {
  struct Case {
    graph::Adapter adapter;
    int rowHeight;
    std::vector<int> chosen;  // the style each entry chooses
  };
  // On CGA entries 2, 3 and 4 choose style 0 where VGA has 12, 7 and 11; the other five choose the
  // same style on both.
  const Case cases[] = {
      {graph::Adapter::vga, 20, {2, 12, 7, 11, 10, 0, 3, 6}},
      {graph::Adapter::cga, 15, {2, 0, 0, 0, 10, 0, 3, 6}},
  };
  for (const Case& c : cases) {
    ListReader on(c.adapter);
    Reader& r = on.reader;
    const ScreenMetrics& s = r.screen;
    ShowStyleList(r);
    ASSERT_EQ(r.render.entryCount, 8);
    for (int i = 1; i <= 8; ++i)
      EXPECT_EQ(on.Links().bottom[static_cast<std::size_t>(i)],
                on.Links().bottom[1] + (i - 1) * c.rowHeight);
    if (c.adapter == graph::Adapter::vga) {
      const Rect dark = on.Bounds(r.colours.shadowEdgeColour);
      EXPECT_EQ(dark.x2, s.centreX + 310);
      // The frame starts at centreY - 80, so with rows of 20 it spans 80 + 120 = 200 pixels, the
      // height of ten rows.
      EXPECT_EQ(dark.y2, s.centreY + 6 * c.rowHeight);
      // The heading's box rests on the frame's top edge.
      EXPECT_EQ(on.Pixel(s.centreX, s.centreY - 81), r.colours.shadowEdgeColour);
      EXPECT_EQ(on.Pixel(s.centreX, s.centreY - 80), r.colours.lightEdgeColour);
    }
    for (int i = 1; i <= 8; ++i) {
      // ActivateEntry takes the page by reference. A style target must leave it alone, since a
      // changed page would send the reader elsewhere in the book.
      std::int16_t page = 5;
      ActivateEntry(r, i, page);
      EXPECT_EQ(page, 5);
      EXPECT_EQ(r.text.currentTextStyle, c.chosen[static_cast<std::size_t>(i - 1)]) << i;
    }
  }
}

TEST(StyleListTest, ASampleWithoutALinkOffersNothingToChoose) {
  ListReader on(graph::Adapter::vga, Markup("Así se leerán"));
  ShowStyleList(on.reader);
  // No link in the sample means no entries, so activating entry 1 is out of range and must change
  // neither the page nor the style.
  EXPECT_EQ(on.reader.render.entryCount, 0);
  std::int16_t page = 5;
  ActivateEntry(on.reader, 1, page);
  EXPECT_EQ(page, 5);
  EXPECT_EQ(on.reader.text.currentTextStyle, 3);
  EXPECT_TRUE(on.PointerGivenBack());
}

}  // namespace
}  // namespace lector::test
