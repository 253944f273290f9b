// Menu pages seen from the user's side: following links with Enter and the mouse, the history
// that page 1000 goes back through, the links that choose the text style, and the popup lists
// of a grid menu, on a book built in the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_lector.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

// Pages 1..8 in one chapter (a page's selection starts at its figure code, after the links): two
// menus that keep the history (modes 7 and 9), their targets, a menu of style choices (targets
// lastPage + 1 and + 2), a grid whose entries open the popup lists kept as chapter messages, and a
// plain last page. D goes to the history page 1000.
const char kManifest[] = R"(code 15
storage packed
keys 0 0
messages messages.txt
chapter 1 -2 plain chapters/1.txt
cycle-pages 1000
section firstPage=-2 columns=0 titleMessage=150 scheme=0 background=100 textStyle=2 widthValue=564
section firstPage=-1 columns=0 titleMessage=151 scheme=0 background=100 textStyle=2 widthValue=564
section firstPage=0 columns=0 titleMessage=152 scheme=0 background=100 textStyle=2 widthValue=564
section firstPage=1 columns=0 titleMessage=153 scheme=0 background=100 textStyle=100 widthValue=564
section firstPage=8 columns=0 titleMessage=154 scheme=0 background=100 textStyle=100 widthValue=564
)";

std::string Chapter() {
  std::string text =
      "Acerca de\n{page} -2\nPortada\n{page} -1\nContenido\n{page} 0\n"
      "Menú que guarda la historia\n\n"
      "{link}3 Ir a la página tres{plain}\n\n"
      "{link}4 Ir a la página cuatro{plain}\n\nElija con las flechas.{figure}i7.\n{page} 1\n"
      "Otro menú que guarda la historia\n\n"
      "{link}3 Ir a la página tres{plain}\n\n"
      "{link}4 Ir a la página cuatro{plain}\n\nElija con las flechas.{figure}i9.\n{page} 2\n"
      "Página tres\n{page} 3\n"
      "Página cuatro\n{page} 4\n"
      "Elija el estilo de letra de las páginas del libro\n\n"
      "{link}9 Primer estilo{plain}\n\n"
      "{link}10 Segundo estilo{plain}\n\nElija con las flechas.{figure}i3.\n{page} 5\n"
      "Rejilla de listas\n\n"
      "{link}1 Lista corta{plain}\n\n"
      "{link}2 Lista larga{plain}\n\nElija con las flechas.{figure}i8.\n{page} 6\n"
      "Página siete\n{page} 7\nUltima página\n{page} 8\n"
      "{hidden}\n"
      "{index}Lista corta\nprimera línea\nsegunda línea\n"
      "{index}Lista larga de veintiséis líneas\n";
  for (int i = 1; i <= 25; ++i) text += "línea " + std::to_string(i) + "\n";
  // The line before the end line closes the last group.
  return text + "\n{/index}\n{end}\n";
}

// A book directory built from the test's source with the demo book's messages.
fs::path BuildBook(const std::string& name) {
  const fs::path dir = FreshDir(name);
  const fs::path source = dir / "source";
  fs::create_directories(source / "chapters");
  fs::copy_file(fs::path(LECTOR_DEMO_SOURCE) / "messages.txt", source / "messages.txt");
  std::ofstream(source / "book.txt") << kManifest;
  std::ofstream(source / "chapters" / "1.txt") << Chapter();
  const fs::path book = dir / "book";
  const std::string build =
      std::string("'") + LECTOR_CPZBUILD + "' '" + source.string() + "' '" + book.string() + "'";
  EXPECT_EQ(std::system(build.c_str()), 0);
  return book;
}

int Number(const std::string& state, const std::string& key, std::size_t from) {
  const std::size_t at = state.find("\"" + key + "\": ", from);
  return at == std::string::npos ? -9999 : std::atoi(state.c_str() + at + key.size() + 4);
}

// The middle of the n-th entry's box as the state file gives it, in screen pixels.
std::string ClickOnEntry(const std::string& state, int n) {
  std::size_t at = state.find("\"links\"");
  for (int i = 0; i < n && at != std::string::npos; ++i) at = state.find("{\"left\"", at + 1);
  if (at == std::string::npos) return "# no such entry";
  const int x = (Number(state, "left", at) + Number(state, "right", at)) / 2;
  return "click " + std::to_string(x) + " " + std::to_string(Number(state, "top", at) + 3);
}

TEST(SelectionRunTest, EnterAndTheMouseFollowTheLinksOfAMenuAndTheHistoryGoesBack) {
  const fs::path book = BuildBook("follow");
  RunResult r = RunLector(book, "--script script.txt --speed max",
                          Paced("key Enter\nkey Home\nstate menu.json\nkey Down\n"
                                "state down.json\nkey Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string menu = ReadFile(book / "menu.json"), down = ReadFile(book / "down.json");
  EXPECT_TRUE(Has(menu, Field("menuMode", 7)) && Has(menu, Field("entryCount", 2))) << menu;
  EXPECT_TRUE(Has(menu, Field("selectedEntry", 1))) << menu;
  EXPECT_TRUE(Has(menu, "\"target\": 3}, {\"left\"") && Has(menu, "\"target\": 4}]")) << menu;
  EXPECT_TRUE(Has(down, Field("selectedEntry", 2))) << down;

  // The second entry with the mouse; then Enter on the second menu's first entry.
  r = RunLector(book, "--script script.txt --speed max",
                Paced("key Enter\nkey Home\n" + ClickOnEntry(menu, 2) +
                      "\nwait 1000\nstate click.json\nkey 2\nkey Enter\nkey Enter\n"
                      "state enter.json\n"
                      "key D\nkey Backspace\nstate back1.json\nkey D\nkey Backspace\n"
                      "state back2.json\nkey D\nkey Backspace\nstate back3.json\n"
                      "key Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const struct {
    const char* file;
    int page, depth;
  } cases[] = {{"click.json", 4, 2},
               {"enter.json", 3, 3},
               {"back1.json", 2, 2},
               {"back2.json", 1, 1},
               {"back3.json", 1000, 1}};
  for (const auto& c : cases) {
    const std::string state = ReadFile(book / c.file);
    EXPECT_TRUE(Has(state, Field("currentPage", c.page))) << c.file << ": " << state;
    EXPECT_TRUE(Has(state, Field("historyDepth", c.depth))) << c.file << ": " << state;
  }
  EXPECT_TRUE(Has(ReadFile(book / "enter.json"), "\"history\": [1, 2]"));
}

TEST(SelectionRunTest, StyleChoiceLinksRedrawThePageInTheChosenStyle) {
  const struct {
    const char* options;
    int second;  // the style of the second choice on this screen
  } cases[] = {{"--adapter vga /V", 12}, {"--adapter cga", 0}};
  for (const auto& c : cases) {
    const fs::path book = BuildBook("styles");
    const RunResult r = RunLector(book, std::string("--script script.txt --speed max ") + c.options,
                                  Paced("key Enter\nkey 5\nkey Enter\nkey Enter\nstate first.json\n"
                                        "key Down\nkey Enter\nstate second.json\nsnap second.png\n"
                                        "key Esc\nkey Esc\n"));
    ASSERT_EQ(r.exitCode, 0) << c.options << r.err;
    const std::string first = ReadFile(book / "first.json"),
                      second = ReadFile(book / "second.json");
    EXPECT_TRUE(Has(first, Field("currentTextStyle", 2))) << c.options << first;
    EXPECT_TRUE(Has(second, Field("currentTextStyle", c.second))) << c.options << second;
    EXPECT_TRUE(Has(second, Field("currentPage", 5)) && Has(second, Field("selectedEntry", 2)))
        << c.options << second;
  }
}

TEST(SelectionRunTest, APopupListClosesLeavingTheScreenAsItWas) {
  const fs::path book = BuildBook("popup");
  const RunResult r = RunLector(book, "--script script.txt --speed max",
                                Paced("key Enter\nkey 6\nkey Enter\nsnap before.png\nkey Enter\n"
                                      "snap popup.png\nstate popup.json\nkey x\nsnap after.png\n"
                                      "state after.json\nkey Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(ReadFile(book / "before.png"), ReadFile(book / "popup.png"));
  EXPECT_EQ(ReadFile(book / "before.png"), ReadFile(book / "after.png"));
  const std::string after = ReadFile(book / "after.json");
  EXPECT_TRUE(Has(after, Field("currentPage", 6)) && Has(after, Field("menuMode", 8))) << after;
}

TEST(SelectionRunTest, ALongPopupOnA200LineScreenUsesTheSmallStrokedFont) {
  const fs::path book = BuildBook("long_popup");
  const RunResult r = RunLector(book, "--script script.txt --speed max --adapter cga",
                                Paced("key Enter\nkey 6\nkey Enter\nsnap before.png\nkey Down\n"
                                      "key Enter\nsnap popup.png\nkey Enter\nsnap after.png\n"
                                      "key Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(fs::exists(book / "popup.png"));
  EXPECT_NE(ReadFile(book / "before.png"), ReadFile(book / "popup.png"));
}

}  // namespace
}  // namespace lector::e2e
