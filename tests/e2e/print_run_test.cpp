// Printing seen from the user's side: lector headless on the demo book, F1 typed by scripts, the
// pages sent to the printer device (`--printer`) or into a text file, and the dialog's snapshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_lector.h"
#include "snapshot_image.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

// Start-up's sound menu and title screen take the first two keys.
constexpr char kStart[] = "key Enter\nkey Enter\n";
constexpr char kEnd[] = "key Esc\nkey Esc\n";

std::size_t Count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

TEST(PrintRunTest, F1PrintsARangeAcrossChaptersOnThePrinterOnVgaAndCga) {
  const struct {
    const char* adapter;
    int maxX, barHeight;
  } screens[] = {{"vga", 639, 16}, {"cga", 639, 9}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.adapter);
    const auto dir = DemoBookDir(std::string("print_") + s.adapter);
    const RunResult r = RunLector(
        dir,
        std::string("--script script.txt --speed max --printer out.prn --adapter ") + s.adapter,
        Paced(std::string(kStart) +
              "snap page.png\nkey F1\nkey I\nkey 7\nkey Enter\nkey 8\nkey Enter\n"
              "snap dialog.png\nkey I\nsnap after.png\nstate after.json\n" +
              kEnd));
    ASSERT_EQ(r.exitCode, 0) << r.err;

    // Pages 7 (chapter 1) and 8 (chapter 2), each with its header, the margin, the accents
    // struck over and the link codes gone.
    const std::string out = ReadFile(dir / "out.prn");
    EXPECT_EQ(out.rfind("< P\xa0g. 7 >\r\n      Opciones de arranque\r\n     \r\n", 0), 0u) << out;
    EXPECT_NE(out.find("\r\n     \r\n< P\xa0g. 8 >\r\n      Enlaces e historia\r\n"),
              std::string::npos);
    EXPECT_NE(out.find("\r\n     pa\b'gina: 1 asi\b'. En las pa\b'ginas que son menu\b's, un clic "
                       "encima\r\n"),
              std::string::npos);
    EXPECT_NE(out.find("\r\n        /NOSON   no ofrece mu\b'sica ni menu\b' de sonido\r\n"),
              std::string::npos);
    EXPECT_EQ(Count(out, "< P\xa0g. "), 2u);
    EXPECT_TRUE(out.ends_with("la pa\b'gina 41.\r\n     \r\n"));
    EXPECT_EQ(out.find('\x0e'), std::string::npos);

    // The dialog's four rows under the title strip, framed from x = 79 to maxX − 79; the page
    // comes back when the run ends.
    const Image page = ReadPng(dir / "page.png"), dialog = ReadPng(dir / "dialog.png");
    const Box d = Difference(page, dialog, 0, 0, -1, dialog.height - s.barHeight - 3);
    ASSERT_FALSE(d.Empty());
    EXPECT_EQ(d.x1, 79);
    EXPECT_EQ(d.x2, s.maxX - 79);
    EXPECT_EQ(d.y1, s.barHeight);
    EXPECT_TRUE(
        Difference(page, ReadPng(dir / "after.png"), 0, 0, -1, page.height - s.barHeight - 3)
            .Empty());
    const std::string state = ReadFile(dir / "after.json");
    EXPECT_TRUE(Has(state, Field("currentPage", 0))) << state;
    EXPECT_TRUE(Has(state, "\"tones\": []"));
  }
}

TEST(PrintRunTest, AClickOnDWritesThePagesIntoTheNamedFile) {
  const auto dir = DemoBookDir("print_file");
  // The D button of row 1 lies right of the "Enviar a:" label.
  const RunResult r =
      RunLector(dir, "--script script.txt --speed max",
                Paced(std::string(kStart) +
                      "key F1\nclick 215 22\nwait 1000\nkey 1\nkey 1\nkey Enter\nkey 1\nkey 2\n"
                      "key Enter\ntext notas.txt\nkey Enter\nwait 1000\n" +
                      kEnd));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string text = ReadFile(UserFiles(dir) / "notas.txt");
  // Page 11 begins with its text as it stands; its positioned text and conditions are gone.
  EXPECT_EQ(text.rfind("Algunas p\xa0ginas del libro tienen\r\ndos columnas estrechas, como\r\n"
                       "\x82sta. En una pantalla peque\xa4"
                       "a la\r\n",
                       0),
            0u)
      << text;
  EXPECT_EQ(text.find('\xdd'), std::string::npos);
  EXPECT_EQ(text.find('\x97'), std::string::npos);
  EXPECT_NE(text.find("caracteres. Cuando una columna\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(UserFiles(dir) / "lpt1.prn"));
}

TEST(PrintRunTest, EscLeavesTheDialogWithoutOutput) {
  const auto dir = DemoBookDir("print_esc");
  const RunResult r = RunLector(
      dir, "--script script.txt --speed max",
      Paced(std::string(kStart) +
            "key PgDn\nkey F1\nkey Esc\nstate first.json\nkey F1\nkey D\nkey Enter\nkey Esc\n"
            "state second.json\n" +
            kEnd));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* file : {"first.json", "second.json"}) {
    const std::string state = ReadFile(dir / file);
    EXPECT_TRUE(Has(state, Field("currentPage", 1))) << file << state;
  }
  EXPECT_FALSE(fs::exists(UserFiles(dir) / "lpt1.prn"));
  EXPECT_FALSE(fs::exists(UserFiles(dir) / "impr"));
}

}  // namespace
}  // namespace lector::e2e
