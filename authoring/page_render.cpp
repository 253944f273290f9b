// RenderOptions, RenderablePages, RenderPage and RenderPageToPng: the route to the page chosen from
// the book's directory, then the reader run under the patient host.
#include "authoring/page_render.h"

#include <algorithm>

#include "authoring/authoring_error.h"
#include "authoring/page_walk.h"
#include "book/book_directory.h"
#include "book/chapter.h"
#include "host/host_stop.h"
#include "host/png_file.h"
#include "host/run.h"
#include "reader/reader.h"
#include "shell/start_up.h"

namespace lector {
namespace {

// The go-to-page dialog takes at most three digits.
constexpr int kHighestDialogPage = 999;

// Loads the directory on a machine of its own that is gone on return, so the lookup leaves no
// state in the machine RenderPage later runs the reader on.
BookDirectory ReadDirectory(const host::HostOptions& options) {
  Machine m;
  host::SetUpMachine(m, options);
  Reader r(m);
  r.state.programDirectory = "C:\\";
  LoadBookDirectory(r);
  return r.directory;
}

// The keys from the first page to the page, or the guided tour when only it shows the page.
PageRoute RouteToPage(const host::HostOptions& options, std::int16_t page) {
  // Tries the direct keys first, then the tour; a page with neither ends in one of the two errors
  // below.
  const BookDirectory d = ReadDirectory(options);
  PageRoute route;
  route.page = page;
  if (page == 0) {
    route.keys = {"U"};
  } else if (page == -2) {
    route.keys = {"A"};
  } else if (page >= 1 && page <= d.lastPage && page <= kHighestDialogPage) {
    route.keys = {"P"};
    // One key per digit: page 42 becomes P, 4, 2, Enter.
    for (const char digit : std::to_string(page)) route.keys.emplace_back(1, digit);
    route.keys.emplace_back("Enter");
  }
  // Page -1 is the one page whose route is complete with no keys at all; for any other page, empty
  // keys mean that only the tour is left.
  if (page == -1 || !route.keys.empty()) return route;
  const int tour = std::min<int>(d.cyclePageCount, kMaxCyclePages);
  // Entries count from 1, so the index is also the number of presses and 0 can mean "not found".
  // The first match ends the loop: a page at entries 3 and 7 gets 3.
  for (int i = 1; i <= tour && route.tourPresses == 0; ++i)
    if (d.cyclePageTable[static_cast<std::size_t>(i)] == page) route.tourPresses = i;
  // Comes before the range check, so a tour page outside -2 to lastPage still gets its route.
  if (route.tourPresses > 0) return route;
  if (page < -2 || page > d.lastPage)
    throw AuthoringError("the book has no page " + std::to_string(page) + " (its pages are -2 to " +
                         std::to_string(d.lastPage) + ")");
  throw AuthoringError("page " + std::to_string(page) +
                       " cannot be reached: the go-to-page dialog takes at most three digits and "
                       "the guided tour does not hold it");
}

}  // namespace

std::optional<host::HostOptions> RenderOptions(const std::filesystem::path& book,
                                               const std::vector<std::string>& lectorOptions,
                                               std::string& error) {
  // The book as it is, without the user's settings from the user folder.
  std::vector<std::string> args = {"--book",    book.string(), "--headless", "--speed", "max",
                                   "--printer", "/dev/null",   "--data",     "book"};
  // Parsed once without the caller's options, to have the book's path in parsed form for the
  // comparison below.
  const host::OptionsResult own = host::ParseHostOptions(args);
  if (!own.error.empty()) {
    error = own.error;
    return std::nullopt;
  }
  args.insert(args.end(), lectorOptions.begin(), lectorOptions.end());
  const host::OptionsResult parsed = host::ParseHostOptions(args);
  const host::HostOptions& o = parsed.options;
  // A parse error takes precedence; the checks after it run only while error is empty.
  error = parsed.error;
  if (error.empty() && o.book != own.options.book) error = "the book is named before --render";
  if (error.empty() &&
      (!o.script.empty() || !o.snapOnExit.empty() || !o.stateOnExit.empty() || !o.wav.empty()))
    error = "--script, --snap-on-exit, --state-on-exit and --wav belong to a run of lector";
  if (!error.empty()) return std::nullopt;
  return o;
}

// Uses the same limits as RouteToPage, so that each page listed has a route; keep the two in step.
// With lastPage 1200, page 1100 is listed only if the tour holds it.
std::vector<std::int16_t> RenderablePages(const host::HostOptions& options) {
  const BookDirectory d = ReadDirectory(options);
  const int highest = std::min<int>(d.lastPage, kHighestDialogPage);
  std::vector<std::int16_t> pages;
  for (int page = -2; page <= highest; ++page) pages.push_back(static_cast<std::int16_t>(page));
  std::vector<std::int16_t> tourOnly;
  const int tour = std::min<int>(d.cyclePageCount, kMaxCyclePages);
  for (int i = 1; i <= tour; ++i) {
    const std::int16_t page = d.cyclePageTable[static_cast<std::size_t>(i)];
    if (page < -2 || page > highest) tourOnly.push_back(page);
  }
  // Sorting also brings repeated tour entries together, which unique needs to drop them.
  std::sort(tourOnly.begin(), tourOnly.end());
  tourOnly.erase(std::unique(tourOnly.begin(), tourOnly.end()), tourOnly.end());
  pages.insert(pages.end(), tourOnly.begin(), tourOnly.end());
  return pages;
}

host::RgbImage RenderPage(const RenderRequest& request) {
  const host::HostOptions& o = request.options;
  PageRoute route = RouteToPage(o, request.page);
  route.focus = request.focus;
  route.logInk = request.ink != nullptr;
  // The route is moved from here, so focus and logInk must be set before this.
  PageWalkHost walk(std::move(route), o.clockNs);
  Machine m;
  host::SetUpMachine(m, o);
  // The reader creates a missing notes index at start-up; on write-protected disks it goes on
  // without, and the book folder stays as it was.
  m.dos.writeProtected = true;
  m.host = &walk;
  int code = 0;
  try {
    // A page that renders leaves through the HostStop handler; a plain return means the reader
    // ended too early.
    code = RunReader(m);
  } catch (const host::HostStop& stop) {
    // The same exception type reports success and failure; whether the walk holds a screen tells
    // them apart. The ink log is copied out only on success.
    if (walk.screen()) {
      if (request.ink) *request.ink = m.graph.inkLog;
      return *walk.screen();
    }
    throw AuthoringError(stop.message);
  }
  std::string why = "the reader ended with code " + std::to_string(code) + " before page " +
                    std::to_string(request.page) + " was shown";
  if (!m.endReport.empty()) why += ": " + m.endReport;
  throw AuthoringError(why);
}

void RenderPageToPng(const RenderRequest& request, const std::filesystem::path& png) {
  // The page is rendered before WritePng is entered, so a failed render throws without touching
  // the output path.
  if (!host::WritePng(png, RenderPage(request)))
    throw AuthoringError("cannot write " + png.string());
}

}  // namespace lector
