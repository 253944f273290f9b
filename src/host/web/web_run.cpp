// RunWeb and what the page calls in the running program: Web Audio's pulls, keeping the reader's
// files, and the state a test reads.
#include "host/web/web_run.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host_stop.h"
#include "host/options.h"
#include "host/page_query.h"
#include "host/state_file.h"
#include "host/user_data.h"
#include "host/web/web_host.h"
#include "host/web/web_page.h"

namespace lector::host {
namespace {

constexpr unsigned kStoragePollMs = 10;

// The run in progress, for the page's calls; null between runs.
Machine* gMachine = nullptr;
WebHost* gHost = nullptr;

// The page's query, from its lines: a name, then its value.
PageQuery QueryOfPage() {
  std::string lines(static_cast<std::size_t>(lector_web_query(nullptr, 0)), '\0');
  lector_web_query(lines.data(), static_cast<int>(lines.size()));
  lines.resize(std::min(lines.find('\0'), lines.size()));
  std::vector<std::string> fields;
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t end = std::min(lines.find('\n', at), lines.size());
    fields.push_back(lines.substr(at, end - at));
    at = end + 1;
  }
  PageQuery query;
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
    query.emplace_back(fields[i], fields[i + 1]);
  return query;
}

void MountStorage() {
  lector_web_mount_storage(kStorageFolder);
  while (!lector_web_storage_ready()) emscripten_sleep(kStoragePollMs);
}

// One run of the program on a book; the folder of a book the user opened meanwhile in `chosen`.
int RunOnce(const Program& program, const BookName& bookName, const std::string& book,
            std::string& chosen) {
  const PageArgs query = ArgsOfPageQuery(QueryOfPage());
  std::vector<std::string> args = query.args;
  args.insert(args.begin(), {"--book", book});
  OptionsResult parsed = ParseHostOptions(args);
  const std::string error = !query.error.empty() ? query.error : parsed.error;
  if (!error.empty()) {
    lector_web_notice(("lector: " + error).c_str());
    return 2;
  }
  HostOptions& o = parsed.options;
  const DataFolder data =
      UserDataFolder(o, {kStorageFolder, "/"}, [&] { return bookName(o.book); });
  o.dataFolder = data.folder;

  Machine m;
  SetUpMachine(m, o);
  lector_web_own_pointer(m.mouse.installed ? 1 : 0);
  WebHost host;
  host.Open(m);
  m.host = &host;
  gMachine = &m;
  gHost = &host;
  int code = 0;
  try {
    code = program(m);
  } catch (const HostStop& stop) {
    code = stop.exitCode;
  }
  sound::RunDueInterrupts(m);
  m.timing.sync = nullptr;
  host.Present(m);
  gHost = nullptr;
  gMachine = nullptr;
  lector_web_sync_storage();
  chosen = host.chosenBook();
  if (!m.endReport.empty()) lector_web_notice(("lector: " + m.endReport).c_str());
  return code;
}

}  // namespace

int RunWeb(const Program& program, const BookName& bookName) {
  lector_web_start_page();
  MountStorage();
  std::string book = kPreloadedBook;
  for (;;) {
    std::string chosen;
    const int code = RunOnce(program, bookName, book, chosen);
    if (chosen.empty()) {
      lector_web_notice("El lector ha terminado. Vuelva a cargar la página para empezar de nuevo.");
      return code;
    }
    book = chosen;
  }
}

}  // namespace lector::host

extern "C" {

// Web Audio's pull: `frames` stereo frames, interleaved, into out.
EMSCRIPTEN_KEEPALIVE void lector_web_audio_fill(float* out, int frames) {
  if (lector::host::gHost)
    lector::host::gHost->FillAudio(out, frames);
  else
    for (int i = 0; i < 2 * frames; ++i) out[i] = 0;
}

// The page is hidden or left: the reader's files are written now, as the window host has them
// written when its window closes; the page then writes them into the browser's storage. The
// files are written without pacing, which would yield to the browser in the middle.
EMSCRIPTEN_KEEPALIVE void lector_web_keep_files() {
  lector::Machine* m = lector::host::gMachine;
  if (!m || !m->keepFiles) return;
  auto sync = std::move(m->timing.sync);
  m->timing.sync = nullptr;
  m->keepFiles();
  m->timing.sync = std::move(sync);
}

// The state file of the run in progress, as JSON (empty between runs), with what the page
// adds: whether the program waits with the screen shown, and the sounding frames played.
EMSCRIPTEN_KEEPALIVE const char* lector_web_state() {
  static std::string json;
  lector::Machine* m = lector::host::gMachine;
  if (!m) return "";
  lector::StateFields page;
  lector::AddBool(page, "webWaiting", lector::host::gHost->waiting());
  lector::AddInt(page, "webSoundingFrames",
                 static_cast<std::int64_t>(lector::host::gHost->soundingFrames()));
  json = lector::host::StateJson(*m, std::move(page));
  return json.c_str();
}
}
