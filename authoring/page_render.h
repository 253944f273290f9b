// cpzinfo --render: the reader itself run headless on a book, taken by a patient reader from its
// start-up to one page through the keys a user presses, and the screen it shows there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/options.h"
#include "host/screen_image.h"
#include "platform/graph/ink_log.h"

namespace lector {

struct RenderRequest {
  // The machine and the reader's options as lector takes them; the book is options.book.
  host::HostOptions options;
  std::int16_t page = 1;
  // The quarter of the enlarged view (column 1 or 2, line 1 or 11); nothing: the view is off.
  std::optional<std::pair<int, int>> focus;
  // When set, receives the ink log of the text drawn after the last key of the route.
  graph::InkLog* ink = nullptr;
};

// The options of a render: the book, then lector's host and reader options. The render runs
// headless at full speed with the printer on the null device unless --speed or --printer say
// otherwise; the options that belong to a run of its own (--book, --script, the on-exit files,
// --wav) are refused. Fills `error` and gives nothing when the options are bad.
std::optional<host::HostOptions> RenderOptions(const std::filesystem::path& book,
                                               const std::vector<std::string>& lectorOptions,
                                               std::string& error);

// The pages a render reaches, in order: −2, −1, 0, the book's pages up to 999 (the most the
// go-to-page dialog takes), then the pages of the guided tour outside them.
std::vector<std::int16_t> RenderablePages(const host::HostOptions& options);

// Runs the reader to the page: −1 as it starts, 0 with U, −2 with A, the book's pages through
// the go-to-page dialog (P, the digits, Enter), any other page of the guided tour with D. Takes
// the screen at the first input wait that shows it, with the enlarged view's quarter when asked
// (Z, then Down and Right). Nothing is written to the book folder. Throws AuthoringError when the
// book has no such page, the page cannot be reached, or the reader ends before it.
host::RgbImage RenderPage(const RenderRequest& request);

// Renders the page and writes the screen to the PNG file; throws AuthoringError as RenderPage
// does and when the file cannot be written.
void RenderPageToPng(const RenderRequest& request, const std::filesystem::path& png);

}  // namespace lector
