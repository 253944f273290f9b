// Fuzz target: a whole book file opened as the reader opens it (the directory, the message area)
// and its pages shown on a headless VGA screen: the special pages, the first 60 pages and the
// guided tour's pages past them. Chapter loading and decoding, the messages, the markup
// interpreter, the pictures and picture boxes of the pages.
#include <algorithm>
#include <vector>

#include "book/book_directory.h"
#include "book/chapter.h"
#include "book/messages.h"
#include "fuzz/fuzz_target.h"
#include "shell/draw_page.h"
#include "shell/reader_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lector;
  constexpr int kPagesShown = 60;
  fuzz::WriteScratchFile(std::string{kBookFileName}, {data, size});
  fuzz::ScratchReader on;
  Reader& reader = on.reader;
  fuzz::RunToEnd([&] {
    EnterReaderScreen(reader, graph::Adapter::vga, -1);
    LoadBookDirectory(reader);
    LoadMessageArea(reader);
    for (int n = 1; n <= reader.messages.messageCount; ++n) GetMessage(reader, n);
    const BookDirectory& d = reader.directory;
    const int last = std::min<int>(d.lastPage, kPagesShown);
    std::vector<std::int16_t> pages;
    for (int page = -2; page <= last; ++page) pages.push_back(static_cast<std::int16_t>(page));
    for (int i = 1; i <= d.cyclePageCount; ++i)
      if (d.cyclePageTable[static_cast<std::size_t>(i)] > last)
        pages.push_back(d.cyclePageTable[static_cast<std::size_t>(i)]);
    for (const std::int16_t page : pages) {
      reader.state.currentPage = page;
      ShowPage(reader, page);
    }
  });
  return 0;
}
