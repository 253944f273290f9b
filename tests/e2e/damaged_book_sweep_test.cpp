// The reader against damaged copies of the demo book: the book file cut short at every kilobyte
// and at every byte of its directory, and changed at random places. Each copy is opened headless
// with a script that turns pages, opens the contents, the enlarged view and a search; every run
// ends with a code the reader gives (0, 3, 9, 10 or 100), with a report when it stops on an
// error, and writes nothing outside the book folder.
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

TEST(DamagedBookSweep, EveryDamagedCopyEndsWithAReaderCodeAndWritesOnlyInItsFolder) {
  const fs::path work = FreshDir("damaged_sweep");
  const fs::path book = work / "book";
  fs::create_directories(book);
  for (const auto& e : fs::directory_iterator(LECTOR_DEMO_BOOK))
    fs::copy(e.path(), book / e.path().filename(), fs::copy_options::recursive);
  const Bytes whole = ReadWholeFile(book / "15.cpz");
  const std::set<fs::path> before = Tree(work);

  std::vector<std::pair<std::string, Bytes>> copies;
  const auto cutAt = [&](std::size_t cut) {
    copies.emplace_back("cut at " + std::to_string(cut), Bytes(whole.data(), whole.data() + cut));
  };
  for (std::size_t cut = 0; cut < whole.size(); cut += 1024) cutAt(cut);
  const std::size_t directory = whole.size() - std::min<std::size_t>(whole.size(), kDirectoryBytes);
  for (std::size_t cut = directory; cut < whole.size(); ++cut) cutAt(cut);
  std::mt19937 random(15);
  for (int i = 0; i < 1000; ++i) {
    Bytes changed = whole;
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < changes; ++k) {
      // Half the changes fall into the directory, where every byte steers the reader.
      const std::size_t at = random() % 2 ? directory + random() % (whole.size() - directory)
                                          : random() % whole.size();
      changed[at] = static_cast<std::uint8_t>(random());
    }
    copies.emplace_back("random change " + std::to_string(i), std::move(changed));
  }

  const std::set<int> readerCodes = {0, 3, 9, 10, 100};
  for (const auto& [name, bytes] : copies) {
    WriteWholeFile(book / "15.cpz", bytes);
    const Outcome o = RunOn(book);
    EXPECT_TRUE(readerCodes.contains(o.code)) << name << ": code " << o.code;
    if (o.code != 0 && o.code != 3) {
      EXPECT_FALSE(o.report.empty()) << name << ": code " << o.code;
    }
    // Files the reader made in the book folder go, so that every copy starts alike; nothing may
    // appear anywhere else.
    for (const fs::path& p : Tree(work)) {
      if (before.contains(p)) continue;
      ASSERT_EQ(p.parent_path(), book) << name << " wrote " << p;
      fs::remove_all(p);
    }
  }
}

}  // namespace
}  // namespace lector::e2e
