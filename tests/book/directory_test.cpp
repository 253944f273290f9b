// ReadDirectory and the page arithmetic: the tables, the keys by storage mode, the section
// records with the length word, the chapter and section of pages, and the refused directories.
#include <gtest/gtest.h>

#include "book/book_directory.h"
#include "book_writer.h"
#include "reader/halt.h"

namespace lector::test {
namespace {

// Builds directory bytes in memory, passes them to ReadDirectory and checks the tables it fills,
// then asks the page functions which chapter and section a page falls in. No book file is written:
// ThreeChapters describes a book, Directory turns it into bytes, and the fixture's reader keeps
// the result. The page functions work on those tables, so ReadDirectory has to run before them.
// The refusal test changes single words of a good directory, found by counting back from its end.
TestBook ThreeChapters() {
  TestBook b;
  b.chapters = {Text("messages"), Text("one"), Text("two"), Text("three")};
  b.keys = {5, 6, 7, 8};
  b.compressed = {false, true, false, true};
  b.firstPages = {0, 1, 40, 75};
  b.cyclePages = {3, 9};
  // Records 0..2 for the special pages, 3 from page 1, 4 the last page 100.
  b.sections = {{0, 0, 11, 0, 100, 0, 60},
                {0, 0, 12, 1, 100, 1, 60},
                {0, 0, 13, 2, 100, 2, 60},
                {1, 2, 14, 3, 7, 100, 560},
                {100, 0, 15, 0, 100, 0, 60}};
  return b;
}

// The sizes are invented and need not fit the chapter texts, because just the directory is read
// here.
Bytes Directory(const TestBook& b) {
  return DirectoryBytes(b, {9, 3, 3, 5, 8}, {4, 10});
}

struct DirectoryTest : ::testing::Test {
  TempDir dir;
  ReaderOnBook on{dir.path};
  Reader& reader = on.reader;
  // Bound to the reader's own directory, so after another ReadDirectory it shows the new tables.
  const BookDirectory& d = reader.directory;
};

TEST_F(DirectoryTest, ReadsTheTablesAndTheSections) {
  ReadDirectory(reader, Directory(ThreeChapters()));
  EXPECT_EQ(d.bookCode, "15");
  EXPECT_EQ(d.chapterCount, 3);
  EXPECT_EQ(d.storageMode, 1);
  // The entry after the last chapter's key stays 0.
  EXPECT_EQ((std::vector<int>(d.chapterKeyTable.begin(), d.chapterKeyTable.begin() + 5)),
            (std::vector<int>{5, 6, 7, 8, 0}));
  EXPECT_EQ(d.cyclePageCount, 2);
  // The cycle page and chunk tables count from 1; entry 0 is not part of the stored list.
  EXPECT_EQ(d.cyclePageTable[1], 3);
  EXPECT_EQ(d.cyclePageTable[2], 9);
  EXPECT_EQ(d.chunkSizeTable[1], 9);
  EXPECT_EQ(d.chunkSizeTable[5], 8);
  EXPECT_EQ(d.pictureChunkCount, 2);
  EXPECT_EQ(d.pictureChunkSizeTable[2], 10);
  EXPECT_TRUE(d.compressedFlags[1]);
  EXPECT_FALSE(d.compressedFlags[2]);
  EXPECT_TRUE(d.compressedFlags[3]);
  EXPECT_EQ(d.sectionTable[3].widthValue, 560);
  // Five complete records: the last page is record 4's, and record 5 holds the length word.
  EXPECT_EQ(d.lastPage, 100);
  // The length counts the five records of 14 bytes and its own two bytes, 72 in all. It follows
  // the last record directly, so it falls into the first field of the next slot.
  EXPECT_EQ(d.sectionTable[5].firstPage, 5 * 14 + 2);
  EXPECT_EQ(d.chapterFirstPage[1], -2);
  EXPECT_EQ(d.chapterFirstPage[2], 40);
  // The entries after chapter 3 hold the last page plus one, which gives the last chapter an end
  // just as the next chapter's first page does for the others.
  EXPECT_EQ(d.chapterFirstPage[4], 101);
  EXPECT_EQ(d.chapterFirstPage[50], 101);
}

// The book still names keys 5 to 8, but with storage modes 0 and 2 the table must come out as
// zeros.
TEST_F(DirectoryTest, KeysAreZeroUnlessTheStorageModeIsOne) {
  for (const std::uint16_t mode : {std::uint16_t{0}, std::uint16_t{2}}) {
    TestBook b = ThreeChapters();
    b.storageMode = mode;
    ReadDirectory(reader, Directory(b));
    EXPECT_EQ(d.storageMode, mode);
    for (auto key : d.chapterKeyTable) EXPECT_EQ(key, 0);
  }
}

TEST_F(DirectoryTest, ChapterAndPageWithinChapter) {
  ReadDirectory(reader, Directory(ThreeChapters()));
  struct Case {
    std::int16_t page;
    int chapter;
    int within;
  };
  // Chapter 1 starts at page -2, so page 39 is its page 39 + 2 + 1 = 42, and page 100 is page 100
  // - 75 + 1 = 26 of chapter 3. Pages below -2 give page 1 of chapter 0. Page 105, past the last
  // page, counts in chapter 1 as page 108.
  for (const Case& c : {Case{-2, 1, 1}, Case{0, 1, 3}, Case{1, 1, 4}, Case{39, 1, 42},
                        Case{40, 2, 1}, Case{41, 2, 2}, Case{75, 3, 1}, Case{100, 3, 26},
                        Case{-3, 0, 1}, Case{-500, 0, 1}, Case{105, 1, 108}}) {
    EXPECT_EQ(ChapterOfPage(reader, c.page), c.chapter) << "page " << c.page;
    EXPECT_EQ(PageWithinChapter(reader, c.page), c.within) << "page " << c.page;
  }
}

TEST_F(DirectoryTest, SectionOfPageAndMenuMode) {
  TestBook b = ThreeChapters();
  // Goes in before the last record, because the last one gives the book's last page and must stay
  // at the end.
  b.sections.insert(b.sections.end() - 1, {50, 0, 16, 0, 100, 0, 60});
  ReadDirectory(reader, Directory(b));
  struct Case {
    std::int16_t page;
    int section;
    int menuMode;
  };
  // Pages -2 to 0 map straight to records 0 to 2. From page 1 on, the section is the last one that
  // starts at or before the page, so 49 is still in record 3 and 50 begins record 4.
  for (const Case& c : {Case{-2, 0, 0}, Case{-1, 1, 0}, Case{0, 2, 2}, Case{1, 3, 0},
                        Case{49, 3, 0}, Case{50, 4, 0}, Case{99, 4, 0}, Case{100, 5, 0}}) {
    // A value that no case expects, so a call that left menuMode alone would be noticed. Page 0
    // sets it to 2, the other pages to 0.
    reader.state.menuMode = 7;
    EXPECT_EQ(SectionOfPage(reader, c.page), c.section) << "page " << c.page;
    EXPECT_EQ(reader.state.menuMode, c.menuMode) << "page " << c.page;
  }
}

TEST_F(DirectoryTest, RecordFortySevenMatchesItsPageExactly) {
  // With 48 records the length word (48 × 14 + 2 = 674) lands in record 47's first field.
  TestBook b = ThreeChapters();
  b.sections.resize(48, {200, 0, 0, 0, 0, 0, 0});
  // The 30 is lost under the length word while title 99 survives. Page 30 therefore falls in
  // record 3, whose range runs from 1 to 99.
  b.sections[47] = {30, 0, 99, 0, 0, 0, 0};
  ReadDirectory(reader, Directory(b));
  EXPECT_EQ(d.sectionTable[47].firstPage, 674);
  EXPECT_EQ(d.sectionTable[47].titleMessage, 99);
  EXPECT_EQ(SectionOfPage(reader, 674), 47);
  EXPECT_EQ(SectionOfPage(reader, 30), 3);
}

TEST_F(DirectoryTest, WordsBeyondTheLastSlotOverwriteRecordFortySeven) {
  TestBook b = ThreeChapters();
  b.sections.resize(50, {7, 0, 0, 0, 0, 0, 0});
  // Records 47, 48 and 49 land in slot 47 one after another. The columns value 3 of the last one
  // remains, its first page 9 is replaced by the length 50 × 14 + 2 = 702, and the last page is
  // the 7 of the filler records.
  b.sections[49] = {9, 3, 0, 0, 0, 0, 0};
  ReadDirectory(reader, Directory(b));
  EXPECT_EQ(d.sectionCount, 47);
  EXPECT_EQ(d.lastPage, 7);
  EXPECT_EQ(d.sectionTable[47].firstPage, 50 * 14 + 2);
  EXPECT_EQ(d.sectionTable[47].columns, 3);
}

TEST_F(DirectoryTest, RefusesDirectoriesThatDoNotFit) {
  const auto damaged = [](auto edit) {
    TestBook b = ThreeChapters();
    Bytes bytes = Directory(b);
    edit(bytes);
    return bytes;
  };
  // Field offsets counted back from the first section record (D).
  const std::size_t dPos = Directory(ThreeChapters()).size() - (5 * 14 + 2);
  const auto setWord = [](Bytes& bytes, std::size_t at, unsigned v) {
    bytes[at] = static_cast<std::uint8_t>(v);
    bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // 49, 21 and 51 are each over a table's limit. A count of 40 chapters is within its limit, but
  // the tables are located backwards from the records and would begin before the first byte. A
  // length of 8 cannot hold one record of 14 bytes.
  const Case cases[] = {
      {"49 chapters", damaged([&](Bytes& x) { setWord(x, dPos - 10, 49); })},
      {"21 cycle pages", damaged([&](Bytes& x) { setWord(x, dPos - 14, 21); })},
      {"51 pictures", damaged([&](Bytes& x) { setWord(x, dPos - 2, 51); })},
      {"tables before the buffer", damaged([&](Bytes& x) { setWord(x, dPos - 10, 40); })},
      {"length beyond the buffer", damaged([&](Bytes& x) { setWord(x, x.size() - 2, 4000); })},
      {"length zero", damaged([&](Bytes& x) { setWord(x, x.size() - 2, 0); })},
      {"no complete record", damaged([&](Bytes& x) { setWord(x, x.size() - 2, 8); })},
      {"too short", Bytes(10, 0)},
  };
  for (const Case& c : cases) {
    try {
      ReadDirectory(reader, c.bytes);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.code, 100) << c.what;
      EXPECT_NE(e.reason.find("book directory"), std::string::npos) << c.what;
    }
  }
}

}  // namespace
}  // namespace lector::test
