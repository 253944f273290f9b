// The current page's plain text, installed in the machine for the host.
#include "shell/page_text_hook.h"

#include "reader/reader.h"
#include "tools/page_content.h"

namespace lector {

PageTextInstalled::PageTextInstalled(Reader& reader) : reader_(reader) {
  reader_.machine.pageText = [&r = reader_] { return PagePlainText(r, r.state.currentPage); };
}

PageTextInstalled::~PageTextInstalled() {
  reader_.machine.pageText = nullptr;
}

}  // namespace lector
