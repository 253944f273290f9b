// Tests of the demo book: it builds, it has the chapters and pages the manual needs, mixes
// compressed and plain chapters, every message number the reader asks for holds a text, and it
// has a page for every page figure and title card, with the pictures and messages they read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Every message number the reader itself fetches: titles and labels of the title strip, the
// farewell, dialogs, file names, the colour editor, the toolbar, the notes editor, the enlarged
// view's panel, the sound devices and the sound menu's help lines.
constexpr std::array readerMessages{
    1,   2,   5,   8,   13,  14,  15,  16,  17,  19,  20,  21,  24,  25,  26,  27,  28,  29,
    31,  32,  33,  34,  35,  36,  39,  40,  41,  42,  44,  45,  46,  47,  48,  49,  50,  51,
    54,  55,  57,  58,  59,  60,  61,  64,  66,  77,  78,  79,  84,  85,  86,  87,  91,  92,
    93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
    111, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 135, 136, 137, 138, 139,
    140, 141, 142, 143, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223,
    224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237};

// Runs cpzinfo on the demo book with the given arguments and returns its standard output.
std::string RunInfo(const std::string& arguments) {
  const std::string command =
      std::string{"'"} + LECTOR_CPZINFO + "' '" + LECTOR_DEMO_BOOK + "' " + arguments;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
  EXPECT_NE(pipe, nullptr) << command;
  std::string output;
  if (pipe == nullptr) {
    return output;
  }
  std::array<char, 4096> chunk{};
  std::size_t count = 0;
  while ((count = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0) {
    output.append(chunk.data(), count);
  }
  return output;
}

// The integer that follows "key": in a JSON text, or -1 when the key is missing.
long JsonNumber(const std::string& json, const std::string& key) {
  const std::size_t at = json.find("\"" + key + "\"");
  if (at == std::string::npos) {
    return -1;
  }
  const std::size_t colon = json.find(':', at);
  return colon == std::string::npos ? -1 : std::strtol(json.c_str() + colon + 1, nullptr, 10);
}

// The text between the brackets of the array that follows "key":.
std::string JsonArray(const std::string& json, const std::string& key) {
  const std::size_t at = json.find("\"" + key + "\"");
  const std::size_t open = json.find('[', at);
  const std::size_t close = json.find(']', open);
  if (at == std::string::npos || open == std::string::npos || close == std::string::npos) {
    return {};
  }
  return json.substr(open + 1, close - open - 1);
}

// The numbers of a JSON array of integers.
std::vector<long> Numbers(const std::string& array) {
  std::vector<long> numbers;
  const char* cursor = array.c_str();
  char* next = nullptr;
  for (long n = std::strtol(cursor, &next, 10); next != cursor;
       cursor = next + (*next == ',' ? 1 : 0), n = std::strtol(cursor, &next, 10)) {
    numbers.push_back(n);
  }
  return numbers;
}

// What a page asks of the selection: its menu mode (0 when it is no menu), the targets of its
// links in drawing order (none for a link without a number), and whether the menu code comes
// after the line of the last link. Links are recorded when their line is drawn, at its CR, and
// the menu code counts the entries when it is read: one before that CR leaves the link out.
struct PageLinks {
  int menuMode = 0;
  std::vector<std::optional<long>> targets;
  bool menuAfterLastLink = true;
};

PageLinks ReadPageLinks(const std::string& bytes) {
  PageLinks page;
  std::size_t lastLineEnd = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\x0E') {
      std::size_t d = i + 1;
      const bool negative = d < bytes.size() && bytes[d] == '-';
      if (negative) ++d;
      std::optional<long> target;
      if (d < bytes.size() && bytes[d] >= '1' && bytes[d] <= '9') {
        target = std::strtol(bytes.c_str() + d, nullptr, 10) * (negative ? -1 : 1);
      }
      page.targets.push_back(target);
      lastLineEnd = bytes.find('\r', i);
    } else if (bytes.compare(i, 2, "\x91i") == 0) {
      page.menuMode = static_cast<int>(std::strtol(bytes.c_str() + i + 2, nullptr, 10));
      page.menuAfterLastLink = page.targets.empty() || i > lastLineEnd;
    }
  }
  return page;
}

bool PushesHistory(int mode) {
  return mode == 7 || (mode >= 9 && mode <= 19);
}

// The pages 1 .. lastPage of the demo book with what they ask of the selection.
std::map<long, PageLinks> MenuPages(long lastPage) {
  std::map<long, PageLinks> pages;
  for (long page = 1; page <= lastPage; ++page) {
    pages[page] = ReadPageLinks(RunInfo("--page " + std::to_string(page)));
  }
  return pages;
}

TEST(DemoBook, HasTheChaptersAndPagesOfTheManual) {
  const std::string json = RunInfo("--json");
  EXPECT_NE(json.find("\"code\": \"15\""), std::string::npos) << json;
  EXPECT_GE(JsonNumber(json, "chapterCount"), 4);
  EXPECT_GE(JsonNumber(json, "lastPage"), 40);
  const std::string compressed = JsonArray(json, "compressed");
  EXPECT_NE(compressed.find("true"), std::string::npos) << compressed;
  EXPECT_NE(compressed.find("false"), std::string::npos) << compressed;
  const std::string keys = JsonArray(json, "keys");
  const std::vector<long> numbers = Numbers(keys);
  for (std::size_t c = 0; c < numbers.size(); ++c)
    EXPECT_NE(numbers[c] % 256, 0) << "key of chapter " << c << " in " << keys;
  EXPECT_EQ(static_cast<long>(numbers.size()), JsonNumber(json, "chapterCount") + 1) << keys;
}

TEST(DemoBook, EveryMessageTheReaderUsesHoldsAText) {
  for (const int number : readerMessages) {
    const std::string text = RunInfo("--message " + std::to_string(number));
    EXPECT_NE(text.find_first_not_of(" \r\n"), std::string::npos) << "message " << number;
  }
}

TEST(DemoBook, TheIndexRunLiesBetweenItsMarkers) {
  const std::string json = RunInfo("--json");
  const long first = JsonNumber(json, "indexRangeFirst");
  const long last = JsonNumber(json, "indexRangeLast");
  EXPECT_GT(first, 237);
  EXPECT_GE(last - first, 19);
  for (long number = first; number <= last; ++number) {
    EXPECT_NE(RunInfo("--message " + std::to_string(number)).find_first_of("0123456789"),
              std::string::npos)
        << "index entry " << number << " names no page";
  }
}

TEST(DemoBook, PagesAreTheLoadedChapterCutAtItsPageIndex) {
  // Pages -2 .. 7 make up chapter 1: one after the other they give the start of the chapter
  // as the reader loads it, each ending with its page-end line.
  const std::string chapter = RunInfo("--chapter 1");
  std::string pages;
  for (int page = -2; page <= 7; ++page) {
    const std::string bytes = RunInfo("--page " + std::to_string(page));
    EXPECT_NE(bytes.rfind("\xDD"), std::string::npos) << "page " << page;
    pages += bytes;
  }
  ASSERT_GE(chapter.size(), pages.size());
  EXPECT_EQ(chapter.substr(0, pages.size()), pages);
  EXPECT_EQ(static_cast<unsigned char>(chapter[pages.size()]), 0xC9);  // the end of the text
}

TEST(DemoBook, DumpedAndRebuiltGivesTheSameBytes) {
  const std::string dir = testing::TempDir() + "demo_round_trip";
  const std::string command = "rm -rf '" + dir + "' && '" + LECTOR_CPZDUMP + "' '" +
                              LECTOR_DEMO_BOOK + "' '" + dir + "/src' && '" + LECTOR_CPZBUILD +
                              "' '" + dir + "/src' '" + dir + "/book' && cmp '" + LECTOR_DEMO_BOOK +
                              "/15.cpz' '" + dir + "/book/15.cpz'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(DemoBook, HasAMenuOfEveryKindAndEachCountsAllItsLinks) {
  const long lastPage = JsonNumber(RunInfo("--json"), "lastPage");
  std::set<int> modes;
  for (const auto& [page, links] : MenuPages(lastPage)) {
    if (links.menuMode == 0) continue;
    modes.insert(links.menuMode);
    EXPECT_FALSE(links.targets.empty()) << "menu page " << page << " has no link";
    EXPECT_TRUE(links.menuAfterLastLink) << "page " << page << " starts its menu too early";
  }
  const auto any = [&](auto pred) { return std::any_of(modes.begin(), modes.end(), pred); };
  EXPECT_TRUE(modes.contains(1)) << "links in running text";
  EXPECT_TRUE(modes.contains(8)) << "a grid with popups";
  EXPECT_TRUE(any([](int m) { return m >= 3 && m <= 6; })) << "a menu without history";
  EXPECT_TRUE(any(PushesHistory)) << "a menu with history";
}

TEST(DemoBook, EveryMenuLinkLeadsToAPageOrChoosesATextStyle) {
  const long lastPage = JsonNumber(RunInfo("--json"), "lastPage");
  bool allEightStyles = false;
  for (const auto& [page, links] : MenuPages(lastPage)) {
    if (links.menuMode == 0 || links.menuMode == 8) continue;
    std::set<long> styles;
    for (const auto& target : links.targets) {
      ASSERT_TRUE(target.has_value()) << "a link of menu page " << page << " has no target";
      if (*target > lastPage) {
        EXPECT_LE(*target, lastPage + 8) << "page " << page << " chooses no style";
        styles.insert(*target - lastPage);
      } else {
        EXPECT_GE(*target, -1) << "page " << page;
      }
    }
    allEightStyles = allEightStyles || styles.size() == 8;
  }
  EXPECT_TRUE(allEightStyles) << "no page offers the eight text styles";
}

// The messages of a chapter as the reader loads it, one a line, from the line after the end of
// the text: line L is message messageCount + L.
std::vector<std::string> ChapterMessages(long chapter) {
  const std::string bytes = RunInfo("--chapter " + std::to_string(chapter));
  std::vector<std::string> lines;
  const std::size_t end = bytes.find('\xC9', 1);
  if (end == std::string::npos) return lines;
  for (std::size_t at = bytes.find('\n', end) + 1; at < bytes.size();) {
    const std::size_t cr = bytes.find('\r', at);
    if (cr == std::string::npos) break;
    lines.push_back(bytes.substr(at, cr - at));
    at = cr + 2;
  }
  return lines;
}

TEST(DemoBook, TheGridOpensAPopupOfChapterMessagesForEachEntry) {
  const std::string json = RunInfo("--json");
  const long lastPage = JsonNumber(json, "lastPage");
  const std::vector<long> firstPages = Numbers(JsonArray(json, "chapterFirstPage"));
  for (const auto& [page, links] : MenuPages(lastPage)) {
    if (links.menuMode != 8) continue;
    // Entries 1..20 make the left column and 21..39 the right: Tab pairs i with i + 20 and 20
    // with 39.
    EXPECT_EQ(links.targets.size(), 39u) << "grid page " << page;
    const auto chapter =
        std::upper_bound(firstPages.begin(), firstPages.end(), page) - firstPages.begin();
    const std::vector<std::string> lines = ChapterMessages(chapter);
    ASSERT_FALSE(lines.empty()) << "chapter " << chapter << " has no messages";
    std::vector<std::size_t> starts;
    std::size_t close = 0;
    for (std::size_t l = 0; l < lines.size() && close == 0; ++l) {
      if (!lines[l].empty() && lines[l][0] == '\xD0') starts.push_back(l);
      if (!lines[l].empty() && lines[l][0] == '\xD1') close = l;
    }
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.front(), 0u) << "the first popup starts on the first chapter message";
    ASSERT_GT(close, starts.back() + 2) << "no closing line after the last popup";
    EXPECT_EQ(starts.size(), links.targets.size()) << "one popup for each grid entry";
    starts.push_back(close - 1);
    for (std::size_t g = 0; g + 1 < starts.size(); ++g)
      EXPECT_GE(starts[g + 1] - starts[g], 2u) << "popup " << g + 1 << " holds only its title";
    // The last popup ends two lines before the closing line: the line between is left empty.
    EXPECT_TRUE(lines[close - 1].empty()) << lines[close - 1];
  }
}

TEST(DemoBook, TheTourReachesTheHistoryPageAfterEachMenuWithHistory) {
  const std::string json = RunInfo("--json");
  const std::map<long, PageLinks> pages = MenuPages(JsonNumber(json, "lastPage"));
  const std::vector<long> tour = Numbers(JsonArray(json, "cyclePages"));
  int visits = 0;
  for (std::size_t i = 0; i < tour.size(); ++i) {
    if (tour[i] != 1000) continue;
    ++visits;
    ASSERT_GT(i, 0u);
    const auto before = pages.find(tour[i - 1]);
    ASSERT_NE(before, pages.end()) << tour[i - 1];
    EXPECT_TRUE(PushesHistory(before->second.menuMode)) << "page " << tour[i - 1];
  }
  EXPECT_EQ(visits, 2) << "Backspace on the history page should be tried twice";
}

// One numeric operand of a figure code: its digits (a "-" first allowed) up to `terminator`.
// Gives nothing when the operand is empty or holds anything else, or when the page ends first.
std::optional<long> ReadNumber(const std::string& bytes, std::size_t& at, char terminator) {
  const std::size_t end = bytes.find(terminator, at);
  if (end == std::string::npos || end == at) return std::nullopt;
  const std::string token = bytes.substr(at, end - at);
  const std::size_t digits = token[0] == '-' ? 1 : 0;
  if (digits == token.size() || token.find_first_not_of("0123456789", digits) != std::string::npos)
    return std::nullopt;
  at = end + 1;
  return std::strtol(token.c_str(), nullptr, 10);
}

struct PageFigure {
  long page;
  char letter;
  long number;
};

struct TitleCard {
  long page;
  std::array<long, 9> operands;  // A, B, P, L, E, F, X, Y, T
};

// The page figures (0x91, a letter, a number ended by ".") and title cards (0xF0, eight numbers
// ended by "," and one by ".") of every page; a code with a malformed operand fails the test.
void ReadFigures(long lastPage, std::vector<PageFigure>& figures, std::vector<TitleCard>& cards) {
  for (long page = 1; page <= lastPage; ++page) {
    const std::string bytes = RunInfo("--page " + std::to_string(page));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\x91' && i + 1 < bytes.size() && bytes[i + 1] != 'i') {
        std::size_t at = i + 2;
        const std::optional<long> number = ReadNumber(bytes, at, '.');
        ASSERT_TRUE(number) << "page " << page << ": figure " << bytes[i + 1];
        figures.push_back({page, bytes[i + 1], *number});
      } else if (bytes[i] == '\xF0') {
        TitleCard card{page, {}};
        std::size_t at = i + 1;
        for (std::size_t k = 0; k < card.operands.size(); ++k) {
          const std::optional<long> n =
              ReadNumber(bytes, at, k + 1 < card.operands.size() ? ',' : '.');
          ASSERT_TRUE(n) << "page " << page << ": title card operand " << k + 1;
          card.operands[k] = *n;
        }
        cards.push_back(card);
      }
    }
  }
}

// The chapter that holds `page`.
long ChapterOf(const std::vector<long>& firstPages, long page) {
  return std::upper_bound(firstPages.begin(), firstPages.end(), page) - firstPages.begin();
}

bool HoldsText(const std::string& arguments) {
  return RunInfo("--message " + arguments).find_first_not_of(" \r\n") != std::string::npos;
}

TEST(DemoBook, HasAPageForEveryFigureWithThePicturesAndMessagesItReads) {
  const std::string json = RunInfo("--json");
  const long lastPage = JsonNumber(json, "lastPage");
  const long base = JsonNumber(json, "messageCount");
  const std::vector<long> firstPages = Numbers(JsonArray(json, "chapterFirstPage"));
  std::vector<PageFigure> figures;
  std::vector<TitleCard> cards;
  ReadFigures(lastPage, figures, cards);
  if (HasFatalFailure()) return;

  // The letters with the variants their recipes know, and the pictures each reads: in four
  // planes (true) or one bit. Letter f reads picture M, one bit.
  const struct {
    char letter;
    std::vector<long> variants;  // empty: any number
    std::vector<std::pair<long, bool>> pictures;
  } recipes[] = {
      {'1', {}, {{10, true}, {11, false}}},
      {'2', {}, {{6, true}, {7, true}}},
      {'3', {}, {{12, false}}},
      {'4', {}, {{11, false}}},
      {'5', {}, {{14, false}}},
      {'6', {0, 1}, {{17, true}, {13, true}}},
      {'7', {}, {{24, true}}},
      {'k', {}, {}},
      {'b', {}, {}},
      {'m', {}, {{14, false}}},
      {'o', {}, {{17, true}}},
      {'e', {}, {}},
      {'f', {}, {}},
      {'n',
       {0, 1, 2, 3},
       {{15, true}, {16, false}, {20, true}, {21, false}, {22, true}, {23, false}}},
      {'q', {}, {{9, true}}},
  };
  std::map<long, bool> pictures;
  for (const auto& recipe : recipes) {
    std::set<long> seen;
    for (const PageFigure& f : figures)
      if (f.letter == recipe.letter) seen.insert(f.number);
    EXPECT_FALSE(seen.empty()) << "no page shows figure " << recipe.letter;
    for (const long variant : recipe.variants)
      EXPECT_TRUE(seen.contains(variant)) << "figure " << recipe.letter << " variant " << variant;
    for (const auto& [number, planes] : recipe.pictures) pictures[number] = planes;
  }

  // The chapter messages that k, b, e and m read, counted from messageCount with the chapter
  // of their page loaded, and picture M of f.
  for (const PageFigure& f : figures) {
    const std::string chapter = " --chapter " + std::to_string(ChapterOf(firstPages, f.page));
    std::vector<long> read;
    const auto range = [&](long first, long last) {
      for (long n = first; n <= last; ++n) read.push_back(n);
    };
    if (f.letter == 'k') range(base + f.number, base + f.number + 31);
    if (f.letter == 'b') range(base + f.number, base + f.number + 4);
    if (f.letter == 'e') range(base + f.number, base + f.number + 17);
    if (f.letter == 'm') {
      range(base + 20, base + 63);
      // Its 39 labels are links of a menu whose entries open the chapter's popup groups.
      const std::vector<std::string> lines = ChapterMessages(ChapterOf(firstPages, f.page));
      ASSERT_GE(lines.size(), 63u);
      const auto starting = [&](char c, std::size_t from, std::size_t to) {
        return std::count_if(lines.begin() + static_cast<long>(from),
                             lines.begin() + static_cast<long>(to),
                             [c](const std::string& l) { return !l.empty() && l[0] == c; });
      };
      EXPECT_EQ(starting('\x0E', 19, 58), 39) << "page " << f.page << ": labels with links";
      EXPECT_EQ(starting('\xD0', 0, lines.size()), 39) << "page " << f.page << ": popups";
    }
    if (f.letter == 'f') pictures[f.number] = false;
    for (const long n : read)
      EXPECT_TRUE(HoldsText(std::to_string(n) + chapter))
          << "page " << f.page << ", figure " << f.letter << ": message " << n;
  }

  // Title cards: their three messages hold a text; the right heading's number chooses the
  // ornaments, so two cards differ in it; one card has no shadow. P = 10 shows picture 1.
  ASSERT_GE(cards.size(), 2u);
  std::set<long> headings;
  bool noShadow = false;
  for (const TitleCard& card : cards) {
    const auto& [a, b, p, l, e, f, x, y, t] = card.operands;
    const std::string chapter = " --chapter " + std::to_string(ChapterOf(firstPages, card.page));
    for (const long n : {a, b, l})
      EXPECT_TRUE(HoldsText(std::to_string(n) + chapter)) << "page " << card.page << ": " << n;
    EXPECT_TRUE(RunInfo("--page " + std::to_string(card.page)).starts_with("\xF0"))
        << "the title card of page " << card.page << " makes it a two-column page";
    headings.insert(b);
    noShadow = noShadow || (e == 0 && f == 0);
    pictures[p == 10 ? 1 : p] = true;
  }
  EXPECT_GE(headings.size(), 2u);
  EXPECT_TRUE(noShadow);

  const std::string file = testing::TempDir() + "demo_figure_picture.rec";
  for (const auto& [number, fourPlanes] : pictures) {
    const std::string info = RunInfo("--picture " + std::to_string(number) + " '" + file + "'");
    EXPECT_NE(info.find(fourPlanes ? "four planes" : "1 bit"), std::string::npos)
        << "picture " << number << ": " << info;
  }
}

}  // namespace
