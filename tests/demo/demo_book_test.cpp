// Tests of the demo book: it builds, it has the chapters and pages the manual needs, mixes
// compressed and plain chapters, and every message number the reader asks for holds a text.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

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

TEST(DemoBook, HasTheChaptersAndPagesOfTheManual) {
  const std::string json = RunInfo("--json");
  EXPECT_NE(json.find("\"code\": \"15\""), std::string::npos) << json;
  EXPECT_GE(JsonNumber(json, "chapterCount"), 4);
  EXPECT_GE(JsonNumber(json, "lastPage"), 40);
  const std::string compressed = JsonArray(json, "compressed");
  EXPECT_NE(compressed.find("true"), std::string::npos) << compressed;
  EXPECT_NE(compressed.find("false"), std::string::npos) << compressed;
  const std::string keys = JsonArray(json, "keys");
  const char* cursor = keys.c_str();
  char* next = nullptr;
  int count = 0;
  for (long key = std::strtol(cursor, &next, 10); next != cursor;
       cursor = next + (*next == ',' ? 1 : 0), key = std::strtol(cursor, &next, 10)) {
    EXPECT_NE(key % 256, 0) << "key of chapter " << count << " in " << keys;
    ++count;
  }
  EXPECT_EQ(count, JsonNumber(json, "chapterCount") + 1) << keys;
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

}  // namespace
