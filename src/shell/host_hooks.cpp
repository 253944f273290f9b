// The current page's plain text and the writing of the reader's files, installed in the machine
// for the host.
#include "shell/host_hooks.h"

#include "reader/reader.h"
#include "shell/end_of_run.h"
#include "tools/page_content.h"

namespace lector {

namespace {

constexpr std::int16_t kFirstBookPage = -2;

// The page last drawn when it is one of the book's (-2 to the last page, or 1000); before any
// page, or while the messages' chapter is read (-500), there is nothing to read.
std::string ShownPageText(Reader& r) {
  const std::int16_t page = r.state.currentPage;
  const bool bookPage =
      page == kHistoryPage || (page >= kFirstBookPage && page <= r.directory.lastPage);
  return r.machine.pagesShown > 0 && bookPage ? PagePlainText(r, page) : std::string();
}

}  // namespace

HostHooksInstalled::HostHooksInstalled(Reader& reader) : reader_(reader) {
  reader_.machine.pageText = [&r = reader_] { return ShownPageText(r); };
  reader_.machine.keepFiles = [&r = reader_] { return WriteReaderFiles(r); };
}

HostHooksInstalled::~HostHooksInstalled() {
  reader_.machine.pageText = nullptr;
  reader_.machine.keepFiles = nullptr;
}

}  // namespace lector
