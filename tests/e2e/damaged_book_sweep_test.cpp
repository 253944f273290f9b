// The reader against damaged copies of the demo book in both its storage forms: its files cut
// short and changed at random places. Each copy is opened headless with a script that turns
// pages, opens the contents, the enlarged view and a search; every run ends with a code the
// reader gives (0, 3, 9, 10 or 100), with a report when it stops on an error, and writes nothing
// outside the book folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "authoring/files.h"
#include "host/headless/headless_host.h"
#include "host/headless/script.h"
#include "host/host_stop.h"
#include "host/options.h"
#include "host/run.h"
#include "reader/book_directory_state.h"
#include "run_lector.h"
#include "shell/start_up.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScript =
    "key p\nkey p\nkey PgDn\nkey PgDn\nkey U\nkey Down\nkey Enter\nkey Z\nkey Right\nkey Z\n"
    "key F2\ntext faro\nkey Enter\nkey PgDn\nkey End\nkey PgUp\n";

std::set<fs::path> Tree(const fs::path& root) {
  std::set<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) files.insert(e.path());
  return files;
}

struct Outcome {
  int code = 0;
  std::string report;
};

// One headless run of the reader on the book folder under the sweep's script.
Outcome RunOn(const fs::path& book) {
  const host::OptionsResult parsed =
      host::ParseHostOptions({"--headless", "--book", book.string(), "--speed", "max"});
  EXPECT_EQ(parsed.error, "");
  Machine m;
  host::SetUpMachine(m, parsed.options);
  host::HeadlessHost headless(host::ParseScript(kScript, {640, 480}).events, 0);
  m.host = &headless;
  Outcome o;
  try {
    o.code = RunReader(m);
  } catch (const host::HostStop& stop) {
    o.code = stop.exitCode;
  }
  o.report = m.endReport;
  return o;
}

// Runs the reader on damaged copies of each named file of the book folder: cut short at every
// kilobyte (and the book file at every byte of its directory) and changed at `changes` seeded
// random places. Every run ends with a reader's code and a report on an error, and leaves no file
// outside the book folder; the files it made there go before the next run.
void Sweep(const fs::path& book, const std::vector<std::string>& files, int changes) {
  const fs::path work = book.parent_path();
  const std::set<fs::path> before = Tree(work);
  const std::set<int> readerCodes = {0, 3, 9, 10, 100};
  std::mt19937 random(15);
  for (const std::string& file : files) {
    const Bytes whole = ReadWholeFile(book / file);
    std::vector<std::pair<std::string, Bytes>> copies;
    const auto cutAt = [&](std::size_t cut) {
      copies.emplace_back(file + " cut at " + std::to_string(cut),
                          Bytes(whole.data(), whole.data() + cut));
    };
    for (std::size_t cut = 0; cut < whole.size(); cut += 1024) cutAt(cut);
    const bool bookFile = file == "15.cpz";
    const std::size_t directory =
        bookFile ? whole.size() - std::min<std::size_t>(whole.size(), kDirectoryBytes) : 0;
    if (bookFile)
      for (std::size_t cut = directory; cut < whole.size(); ++cut) cutAt(cut);
    for (int i = 0; i < changes && !whole.empty(); ++i) {
      Bytes changed = whole;
      for (int k = 1 + static_cast<int>(random() % 8); k > 0; --k) {
        // In the book file half the changes fall into the directory, where every byte steers
        // the reader.
        const std::size_t at = bookFile && random() % 2
                                   ? directory + random() % (whole.size() - directory)
                                   : random() % whole.size();
        changed[at] = static_cast<std::uint8_t>(random());
      }
      copies.emplace_back(file + " changed, " + std::to_string(i), std::move(changed));
    }
    for (const auto& [name, bytes] : copies) {
      WriteWholeFile(book / file, bytes);
      const Outcome o = RunOn(book);
      EXPECT_TRUE(readerCodes.contains(o.code)) << name << ": code " << o.code;
      if (o.code != 0 && o.code != 3) {
        EXPECT_FALSE(o.report.empty()) << name << ": code " << o.code;
      }
      for (const fs::path& p : Tree(work)) {
        if (before.contains(p)) continue;
        ASSERT_EQ(p.parent_path(), book) << name << " wrote " << p;
        fs::remove_all(p);
      }
    }
    WriteWholeFile(book / file, whole);
  }
}

TEST(DamagedBookSweep, ThePackedBook) {
  const fs::path book = FreshDir("damaged_packed") / "book";
  fs::create_directories(book);
  for (const auto& e : fs::directory_iterator(LECTOR_DEMO_BOOK))
    fs::copy(e.path(), book / e.path().filename(), fs::copy_options::recursive);
  Sweep(book, {"15.cpz"}, 1000);
}

TEST(DamagedBookSweep, TheSeparateBookAndItsChapterFiles) {
  const fs::path book = SeparateDemoBook("damaged_separate");
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(book))
    if (e.is_regular_file()) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  ASSERT_GT(files.size(), 2u) << "the chapters lie in files of their own";
  Sweep(book, files, 100);
}

}  // namespace
}  // namespace lector::e2e
