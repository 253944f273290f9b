// OpenBookForReading: the VGA screen, then the book's directory and messages.
#include "authoring/book_reading.h"

#include "book/chapter.h"
#include "book/messages.h"
#include "pictures/screen_mode.h"
#include "reader/reader.h"

namespace lector {

namespace {
constexpr int kAboutPage = -2;
}  // namespace

void OpenBookForReading(Reader& r) {
  graph::Graph& g = r.machine.graph;
  g.adapter = graph::Adapter::vga;
  int driver = graph::Detect, mode = 0;
  // The adapter is set before this call because graph::Detect leaves the choice of driver to the
  // detection.
  graph::InitGraph(g, driver, mode, "");
  r.state.graphDriver = static_cast<std::int16_t>(driver);
  SetScreenMode(r, mode);
  r.state.programDirectory = "C:\\";
  // Questions for a key are answered with N at once, so the two loads below cannot wait for a
  // person. The hook must be in place before them.
  r.hooks.askKey = [](Reader&, std::string_view) -> std::uint8_t { return 'N'; };
  LoadBookDirectory(r);
  LoadMessageArea(r);
}

std::vector<std::int16_t> BookPages(const Reader& r) {
  std::vector<std::int16_t> pages;
  // Stopping before kHistoryPage keeps that page from being listed twice if lastPage reaches it.
  // With lastPage 3 the list is -2..3 and then kHistoryPage.
  for (int p = kAboutPage; p <= r.directory.lastPage && p < kHistoryPage; ++p)
    pages.push_back(static_cast<std::int16_t>(p));
  pages.push_back(kHistoryPage);
  return pages;
}

bool IsBookPage(const Reader& r, std::int16_t page) {
  return page == kHistoryPage || (page >= kAboutPage && page <= r.directory.lastPage);
}

}  // namespace lector
