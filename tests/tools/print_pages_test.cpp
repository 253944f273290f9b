// Printing on a small book of two chapters in their own files, each with a text key of its own:
// the text of a page as the printer and a text file receive it, the joined lines of narrow
// pages, and the dialog's ranges, refusals and stop key.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../markup.h"
#include "../shell/shell_fixture.h"
#include "book/chapter.h"
#include "tools/print_dialog.h"
#include "tools/print_pages.h"
#include "tools_fixture.h"

namespace lector {
namespace {

// Page 1: accents, italics, a 17 without a 16, hidden codes with operands, a message, a tab and a
// rule of the page's width (10).
const std::string kCodedPage =
    Markup("Niño ü{italic}cursiva{plain}{plain} {picture}1,2.fin{para}_{msg}7.{style}3!\n");
// Page 2, of width 32: short lines joined in pairs where nothing ends them.
const std::string kNarrowPage = Markup("uno par-\ntido\ndos\n   tres\na\nb\n───\n");

const std::vector<std::string> kChapters[] = {
    {"acerca", "portada", "contenido", kCodedPage, kNarrowPage},  // pages -2..2
    {"tres", "cuatro"},                                           // pages 3, 4
};
constexpr std::uint8_t kKeys[] = {0, 17, 200};

std::string ChapterText(const std::vector<std::string>& pages) {
  std::string s;
  for (const std::string& p : pages) s += p + Markup("\n{page}{lf}");
  return s + Markup("{hidden}fin\n{end}");
}

struct PrintTest : testing::Test, test::ToolsReader {
  test::TypingHost host;
  std::vector<std::string> questions;

  PrintTest() : ToolsReader(graph::Adapter::vga) {
    machine.host = &host;
    machine.dos.printerSink = folder / "out.prn";
    SetMessages({{7, "<msg>"}, {20, "Pulse"}, {25, "P "}, {87, "PRN"}});
    reader.hooks.askKey = [this](Reader&, std::string_view text) {
      questions.emplace_back(text);
      return std::uint8_t{' '};
    };
    BookDirectory& d = reader.directory;
    d.bookCode = "15";
    d.storageMode = 0;
    d.chapterCount = 2;
    d.lastPage = 4;
    d.chapterFirstPage = {0, -2, 3, 5};
    const std::uint16_t widths[] = {0, 0, 0, 510, 32, 0};  // records 0..5: pages from 1, 2, 3
    const std::uint16_t firsts[] = {0, 0, 0, 1, 2, 3, 100};
    for (std::size_t s = 0; s < 7; ++s) {
      d.sectionTable[s].firstPage = firsts[s];
      d.sectionTable[s].widthValue = s < 6 ? widths[s] : 0;
    }
    d.sectionCount = 7;
    for (std::size_t c = 1; c <= 2; ++c) {
      d.chapterKeyTable[c] = kKeys[c];
      std::string stored = ChapterText(kChapters[c - 1]);
      for (char& b : stored) b = static_cast<char>(static_cast<std::uint8_t>(b) - kKeys[c]);
      std::ofstream(folder / ("15-" + std::to_string(c)), std::ios::binary) << stored;
    }
  }

  void Type(std::initializer_list<const char*> keys) {
    for (const char* k : keys) host.typed.push_back(*console::KeyByName(k));
  }
  void TypeAhead(std::initializer_list<const char*> keys) {
    for (const char* k : keys) console::PushKey(machine.console, *console::KeyByName(k));
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Print() {
    PrintDialog(reader, 1);
    EXPECT_TRUE(PointerGivenBack());
  }
  // The bytes of pages sent to a file opened as the dialog opens it.
  std::string Output(bool printer, std::int16_t page) {
    dos::File out;
    dos::Assign(out, "page.txt");
    dos::Rewrite(machine, out, 1);
    if (printer)
      PrintPageText(reader, out, page);
    else
      WritePageToFile(reader, out, page);
    dos::Close(machine, out);
    return Read("page.txt");
  }
  std::vector<std::pair<int, int>> Tones() const {
    std::vector<std::pair<int, int>> t;
    for (const auto& tone : machine.console.tones) t.emplace_back(tone.hz, tone.ms);
    return t;
  }
};

std::string Header(int page) {
  return "< P " + std::to_string(page) + " >\r\n";
}

TEST_F(PrintTest, APageReachesThePrinterAndAFileByteForByte) {
  EXPECT_EQ(Output(true, 1), Header(1) +
                                 "     Nin\b~o \x81\x1b"
                                 "4cursiva\x1b"
                                 "5 fin   ----------<msg>!\r\n     \r\n");
  EXPECT_EQ(Output(false, 1),
            "Ni\xa4o \x81\x10"
            "cursiva\x11 fin   ----------<msg>!\r\n\r\n");
  EXPECT_EQ(Output(true, 2), Header(2) +
                                 "     uno partido\r\n     dos\r\n        tres a\r\n     b\r\n"
                                 "     ---\r\n     \r\n");
  // The special page before page 1 is printed with its own header.
  EXPECT_EQ(Output(true, -1), Header(-1) + "     portada\r\n");
}

TEST_F(PrintTest, IAndEnterPrintTheSpecialPagesAndTheWholeBookAcrossChapters) {
  const struct {
    std::initializer_list<const char*> keys;
    std::vector<int> pages;
  } cases[] = {
      {{"I", "Enter", "Enter", "I"}, {1, 2, 3, 4}},
      {{"i", "I", "Enter", "I"}, {-1, 0, 1, 2, 3, 4}},
      {{"I", "I", "I", "I"}, {-1, 0}},
      {{"I", "2", "Enter", "3", "Enter", "I"}, {2, 3}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(folder / "out.prn");
    Type(c.keys);
    Print();
    std::string expected;
    for (const int p : c.pages) expected += Output(true, static_cast<std::int16_t>(p));
    EXPECT_EQ(Read("out.prn"), expected) << c.pages.size();
  }
  EXPECT_TRUE(Tones().empty());
  EXPECT_EQ(reader.text.currentTextStyle, 0);
}

TEST_F(PrintTest, ABadRangeIsMendedWithALowTone) {
  // The keys after a tone are typed while it sounds, and stay waiting for the name field.
  Type({"D", "3", "Enter", "2", "Enter", "Enter"});
  Print();
  EXPECT_EQ(Read("impr"), Output(false, 3));
  EXPECT_EQ(Tones(), (std::vector<std::pair<int, int>>{{44, 500}}));

  Type({"D", "9", "Enter", "Enter", "Enter"});
  Print();
  EXPECT_EQ(Read("impr"), Output(false, 4));
  EXPECT_EQ(Tones().back(), (std::pair<int, int>{44, 300}));
}

TEST_F(PrintTest, EscLeavesTheDialogAtEveryStepWithoutOutput) {
  const std::initializer_list<const char*> answers[] = {{"x", "Esc"},
                                                        {"I", "Esc"},
                                                        {"I", "Enter", "Esc"},
                                                        {"I", "Enter", "Enter", "Esc"},
                                                        {"D", "Enter", "Enter", "a", "Esc"}};
  for (const auto& keys : answers) {
    Type(keys);
    Print();
    EXPECT_TRUE(host.typed.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "out.prn"));
  EXPECT_FALSE(std::filesystem::exists(folder / "impr"));
  EXPECT_FALSE(std::filesystem::exists(folder / "A"));
}

TEST_F(PrintTest, DWritesTheNamedFileOrImprAndReplacesAnEarlierOne) {
  std::ofstream(folder / "impr") << "earlier text, longer than what replaces it";
  Type({"D", "2", "Enter", "2", "Enter", "Enter"});
  Print();
  EXPECT_EQ(Read("impr"), Output(false, 2));

  // Characters outside the name's set are not taken; Backspace drops the last one.
  Type({"D", "I", "I", "a", "g", "!", "x", "Backspace", ".", "t", "Enter"});
  Print();
  EXPECT_EQ(Read("ag.t"), Output(false, -1) + Output(false, 0));
}

TEST_F(PrintTest, AnOutputThatCannotBeOpenedIsReportedAndNothingIsWritten) {
  Type({"D", "Enter", "Enter", "N", "O", "\\", "X", "Enter"});
  Print();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_NE(questions[0].find("archivo.  Pulse"), std::string::npos) << questions[0];

  // The printer is opened only through a device: a book naming a file gets the same report.
  SetMessages({{25, "P "}, {87, "LIBRO.TXT"}});
  Type({"I", "Enter", "Enter", "I"});
  Print();
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_NE(questions[1].find("impresora"), std::string::npos) << questions[1];
  EXPECT_FALSE(std::filesystem::exists(folder / "LIBRO.TXT"));
}

TEST_F(PrintTest, EscBetweenPagesStopsAfterTheCurrentPage) {
  // Loading a chapter drops the keys typed ahead, so the run starts in the chapter shown.
  GoToPage(reader, 1);
  TypeAhead({"D", "Enter", "Enter", "Enter", "Esc"});
  Print();
  EXPECT_EQ(Read("impr"), Output(false, 1));
}

TEST_F(PrintTest, AFailedWriteEndsThePageWithAShortTone) {
  std::ofstream(folder / "ro.txt") << "x";
  machine.dos.fileMode = 0;
  dos::File out;
  dos::Assign(out, "ro.txt");
  dos::Reset(machine, out, 1);
  WritePageToFile(reader, out, 3);
  EXPECT_EQ(Tones(), (std::vector<std::pair<int, int>>{{44, 100}}));
  EXPECT_EQ(machine.dos.ioResult, 0);
  dos::Close(machine, out);
}

}  // namespace
}  // namespace lector
