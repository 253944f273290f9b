// FindText on a small book of three chapters in their own files, each with a text key of its
// own: the dialog's typing rules, the search across chapters and around the book, the repeated
// search from the last hit, and the page shown before coming back when nothing is found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../markup.h"
#include "../shell/shell_fixture.h"
#include "book/chapter.h"
#include "tools/find_text.h"

namespace lector {
namespace {

const std::string kLongA(80, 'a');

// The chapters' texts after the key: pages, each ended by its page-end line, then the end of the
// text, a chapter message and the chapter's end.
std::string ChapterText(const std::vector<std::string>& pages) {
  std::string s;
  for (const std::string& p : pages) s += p + Markup("\n{page}{lf}");
  return s + Markup("{hidden}gato al final\n{end}");
}

const std::vector<std::string> kChapters[] = {
    {"acerca del gato", "portada", "contenido", "uno", "dos gato"},  // pages -2..2
    {"tres " + kLongA + "b", "cuatro " + kLongA + "zzzzz"},          // pages 3, 4
    {"el cinco gato", Markup("seis EL{filler}GATO")},                // pages 5, 6
};
constexpr std::uint8_t kKeys[] = {0, 17, 200, 99};

struct SearchFindTest : test::ShellFixture {
  std::filesystem::path dir;

  SearchFindTest() {
    dir = std::filesystem::path(testing::TempDir()) /
          ("search_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
    machine.dos.bookDirectory = dir;
    BookDirectory& d = reader.directory;
    d.bookCode = "15";
    d.storageMode = 0;
    d.chapterCount = 3;
    d.lastPage = 6;
    d.chapterFirstPage = {0, -2, 3, 5, 7};
    for (std::size_t c = 1; c <= 3; ++c) {
      d.chapterKeyTable[c] = kKeys[c];
      std::string stored = ChapterText(kChapters[c - 1]);
      for (char& b : stored) b = static_cast<char>(static_cast<std::uint8_t>(b) - kKeys[c]);
      std::ofstream(dir / ("15-" + std::to_string(c)), std::ios::binary) << stored;
    }
  }

  void Show(std::int16_t page) {
    reader.state.currentPage = page;
    GoToPage(reader, page);
  }
  void TypeText(const std::string& text) {
    for (char ch : text)
      host.typed.push_back(console::KeystrokeForChar(static_cast<std::uint8_t>(ch)));
  }
  void Find(bool repeatLast) {
    FindText(reader, repeatLast);
    EXPECT_EQ(reader.pointer.hideDepth, 0);
  }
  // The offset of the n-th (from 0) occurrence of what in chapter c, as the search reports it.
  static std::uint16_t OffsetOf(int c, const std::string& what, int n = 0) {
    const std::string text = ChapterText(kChapters[c - 1]);
    std::size_t at = text.find(what);
    while (n-- > 0) at = text.find(what, at + 1);
    return static_cast<std::uint16_t>(at);
  }
  std::size_t Tones() const { return machine.console.tones.size(); }
};

TEST_F(SearchFindTest, RepeatedSearchesWalkTheHitsAcrossChaptersAndAroundTheBook) {
  Show(1);
  TypeText("gato");
  Type("Enter");
  Find(false);
  // The about page −2 is never searched; the hit is on page 2 of chapter 1.
  EXPECT_EQ(reader.state.currentPage, 2);
  EXPECT_EQ(reader.search.searchHitOffset, OffsetOf(1, "gato", 1));
  EXPECT_EQ(reader.search.searchHighlightLength, 4);
  EXPECT_EQ(reader.search.lastSearchText, "gato");

  const struct {
    std::int16_t page, chapter;
    std::uint16_t offset;
  } hits[] = {
      {5, 3, OffsetOf(3, "gato")},
      {6, 3, OffsetOf(3, "GATO")},
      {2, 1, OffsetOf(1, "gato", 1)},  // past the last chapter to the first again
  };
  for (const auto& h : hits) {
    Find(true);
    EXPECT_EQ(reader.state.currentPage, h.page);
    EXPECT_EQ(reader.state.loadedChapter, h.chapter);
    EXPECT_EQ(reader.search.searchHitOffset, h.offset);
    EXPECT_EQ(reader.search.searchHighlightLength, 4);
  }
  EXPECT_EQ(Tones(), 0u);
}

TEST_F(SearchFindTest, NothingFoundBringsBackThePageShownBeforeWithOneLowTone) {
  // A text in no page (only in a chapter message, after the searchable text).
  Show(3);
  TypeText("al final");
  Type("Enter");
  Find(false);
  EXPECT_EQ(reader.state.currentPage, 3);
  EXPECT_EQ(reader.state.loadedChapter, 2);
  EXPECT_EQ(reader.search.searchHitOffset, 0);
  EXPECT_EQ(reader.search.searchHighlightLength, 0);
  EXPECT_EQ(reader.search.lastSearchText, "al final");
  ASSERT_EQ(Tones(), 1u);
  EXPECT_EQ(machine.console.tones[0].hz, 135);
  EXPECT_EQ(machine.console.tones[0].ms, 400);

  // The only hit found again: back in its chapter the search does not look before the hit.
  TypeText("cinco");
  Type("Enter");
  Find(false);
  EXPECT_EQ(reader.state.currentPage, 5);
  Find(true);
  EXPECT_EQ(reader.state.currentPage, 5);
  EXPECT_EQ(reader.state.loadedChapter, 3);
  EXPECT_EQ(reader.search.searchHitOffset, 0);
  EXPECT_EQ(reader.search.searchHighlightLength, 0);
  EXPECT_EQ(Tones(), 2u);
}

TEST_F(SearchFindTest, TypingRulesOfTheEntryField) {
  Show(1);
  // Backspace on an empty field does nothing; otherwise it drops the last character.
  Type("Backspace");
  TypeText("gx");
  Type("Backspace");
  TypeText("ato");
  Type("Enter");
  Find(false);
  EXPECT_EQ(reader.search.lastSearchText, "gato");
  EXPECT_EQ(reader.state.currentPage, 2);

  // All that is typed is sought; only the first 80 characters are kept for a repeated search.
  TypeText(kLongA + "zzzzz");
  Type("Enter");
  Find(false);
  EXPECT_EQ(reader.state.currentPage, 4);
  EXPECT_EQ(reader.search.searchHighlightLength, 85);
  EXPECT_EQ(reader.search.lastSearchText, kLongA);
  // The hit offset outlives the chapter: in chapter 1 it lies past the text, so the repeated
  // search finds the 80 letters at the start of chapter 2.
  Show(1);
  Find(true);
  EXPECT_EQ(reader.state.currentPage, 3);
}

TEST_F(SearchFindTest, EscOrAnEmptyTextSearchesNothing) {
  const std::vector<std::vector<const char*>> answers = {
      {"p", "Esc"}, {"Enter"}, {"q", "Backspace", "Enter"}};
  for (const auto& keys : answers) {
    Show(1);
    reader.search.lastSearchText = "gato";
    for (const char* k : keys) Type(k);
    Find(false);
    EXPECT_EQ(reader.state.currentPage, 1);
    EXPECT_EQ(reader.search.lastSearchText, "gato");
    EXPECT_EQ(reader.search.searchHighlightLength, 0);
  }
  // A repeated search before any search does nothing.
  reader.search.lastSearchText.clear();
  Find(true);
  EXPECT_EQ(reader.state.currentPage, 1);
  EXPECT_EQ(Tones(), 0u);
}

TEST_F(SearchFindTest, AWaitingKeyStopsTheSearchAndIsLeftForTheMainLoop) {
  const struct {
    const char* text;
    std::uint16_t offset;  // where the hit stays set
  } cases[] = {
      {"perro", 0},                      // stopped at the end of the first chapter
      {"gato", OffsetOf(1, "gato", 1)},  // found, and still the page goes back
  };
  for (const auto& c : cases) {
    Show(1);
    reader.search.lastSearchText = c.text;
    reader.search.searchHitOffset = 0;
    TypeAhead("PgDn");
    const std::size_t tones = Tones();
    Find(true);
    EXPECT_EQ(reader.state.currentPage, 1) << c.text;
    EXPECT_EQ(reader.state.loadedChapter, 1) << c.text;
    EXPECT_EQ(reader.search.searchHitOffset, c.offset) << c.text;
    EXPECT_EQ(reader.search.searchHighlightLength, 0) << c.text;
    EXPECT_EQ(Tones(), tones + 1) << c.text;
    ASSERT_TRUE(console::KeyPressed(machine)) << c.text;
    EXPECT_EQ(console::ReadKey(machine), 0);
    EXPECT_EQ(console::ReadKey(machine), 0x51);
  }
}

}  // namespace
}  // namespace lector
