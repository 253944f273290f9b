// DrawPage and ShowPage.
#include "shell/draw_page.h"

#include <cmath>

#include "book/book_directory.h"
#include "book/messages.h"
#include "pictures/colour_sets.h"
#include "pictures/page_figures.h"
#include "pictures/page_screen.h"
#include "pictures/palettes.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/page_geometry.h"
#include "render/page_renderer.h"
#include "render/page_title.h"
#include "render/text_box.h"
#include "render/text_styles.h"

namespace lector {

namespace {

// Gives a page the look its section record prescribes. ShowPage finds the record, then DrawPage
// sets up screen, palette, style and colours before the title, the extras and the text. DrawPage
// takes the page number from reader.state.currentPage, not from ShowPage's argument, so both must
// already name the same page.
constexpr std::uint16_t kPaperBackground = 100;
constexpr std::uint16_t kKeepStyle = 100;
constexpr std::int16_t kStartPage = -1;
constexpr char kBackArrow[] = "\xd8";

// The style a section asks for on this screen: the tall styles 7..12 need more than 200 lines.
int SectionStyle(const Reader& reader, int style) {
  // On a short screen style 7 gives 0 while 6 stays 6; on a taller one 12 stays 12.
  return ShortScreen(reader.screen) && style >= 7 && style <= 12 ? 0 : style;
}

}  // namespace

void DrawPage(Reader& reader, const SectionRecord& record) {
  const ScreenMetrics& s = reader.screen;
  const std::int16_t page = reader.state.currentPage;
  HidePointer(reader);
  BeginPageScreen(reader, record.background == kPaperBackground ? reader.colours.paperColour
                                                                : record.background);
  LoadStandardPalette(reader, true);
  const int style = reader.text.currentTextStyle;
  if (record.textStyle < kKeepStyle)
    SelectTextStyle(reader, SectionStyle(reader, record.textStyle));
  SelectColourSet(reader, record.scheme);
  DrawPageTitle(reader, GetMessage(reader, record.titleMessage));
  // Entries occupy 1 to historyDepth − 1, so a depth of 1 still means an empty history and 2 is
  // the first with a page to return to.
  if (page == kHistoryPage && reader.state.historyDepth > 1)
    DrawTextBox(reader, kBackArrow, s.maxX, s.maxY - s.barHeight - 1, 0, {11, 6, 11}, 0,
                HAnchor::right, VAnchor::bottom);
  if (page == kBannerPage)
    DrawPageTwoBanner(reader, s.centreX - 170, s.barHeight + ScaleY(reader, 10));
  if (page == kStartPage) reader.text.accentColour = 0;
  RenderPage(reader, page, record.widthValue, record.scheme, record.columns);
  // Counted after the text is rendered; the host's request for page text gets an empty string
  // while this is 0.
  ++reader.machine.pagesShown;
  SelectTextStyle(reader, style);
  ShowPointer(reader);
}

void ShowPage(Reader& reader, std::int16_t page) {
  const int section = SectionOfPage(reader, page);
  DrawPage(reader, reader.directory.sectionTable[static_cast<std::size_t>(section)]);
}

}  // namespace lector
