// Chapter loading through GoToPage: packed and separate files, compressed and plain chunks, the
// chapters 11 to 13 sharing chapter 11's chunk, the retry questions, and the refused chapters.
#include <gtest/gtest.h>

#include <filesystem>

#include "book/book_directory.h"
#include "book/chapter.h"
#include "book/messages.h"
#include "book_writer.h"
#include "reader/halt.h"

namespace lector::test {
namespace {

// Writes small books to a temporary directory, loads them with the real loader and compares the
// page bounds, decoded text, messages and errors that come back. The fixture's Open has to come
// first, since it writes the files, installs the question hook and loads the directory before the
// message area. A test then calls GoToPage, which brings the page's chapter into the reader's one
// chapter buffer, and Slice decodes the returned bounds. The refusal tests damage the book before
// Open or the loaded directory after it. The last test stands apart and checks the busy clock's
// drawing on a bare machine.
Bytes MessageChapter() {
  return Text("uno\r\ndos\r\n\x1A");
}

// The bytes in the buffer are still stored with the key, so they are decoded here one at a time.
// The key is that of loadedChapter, so the bounds must come from the latest GoToPage; after a move
// to another chapter, older bounds would be read with the wrong key. pageEnd is exclusive.
std::string Slice(const Reader& r, PageBounds b) {
  const std::uint8_t key =
      r.directory.chapterKeyTable[static_cast<std::size_t>(r.state.loadedChapter)];
  std::string s;
  for (std::size_t i = b.pageStart; i < b.pageEnd; ++i) {
    s.push_back(static_cast<char>(DecodedByte(r.chapter, i, key)));
  }
  return s;
}

// Chapter 1 holds pages -2 to 2 and chapter 2 pages 3 to 6. They differ in key and in compression,
// so moving between them exercises both ways of loading.
TestBook TwoChapters() {
  TestBook b;
  b.chapters = {MessageChapter(), Pages(-2, 5, "\r\nnota uno\r\nnota dos\r\n"), Pages(3, 4)};
  b.keys = {3, 17, 200};
  b.compressed = {false, true, false};
  b.firstPages = {0, -2, 3};
  // Records 0 to 2 serve pages -2 to 0, record 3 starts at page 1, and the last record gives the
  // book's last page, 6. Tests that add pages must raise that number too.
  b.sections = {{0, 0, 0, 0, 0, 0, 0},
                {0, 0, 0, 0, 0, 0, 0},
                {0, 0, 0, 0, 0, 0, 0},
                {1, 0, 0, 0, 0, 0, 0},
                {6, 0, 0, 0, 0, 0, 0}};
  return b;
}

struct ChapterTest : ::testing::Test {
  // Declared before the reader, which takes its path, and therefore destroyed after it.
  TempDir dir;
  ReaderOnBook on{dir.path};
  Reader& reader = on.reader;
  std::vector<std::string> questions;
  char answer = 'N';

  void Open(const TestBook& b) {
    WriteBook(dir.path, b);
    // The answer is read when the question is asked, so a test can change it after Open. The
    // default 'N' declines, which turns a missing file into a HaltRequest.
    reader.hooks.askKey = [this](Reader&, std::string_view q) {
      questions.emplace_back(q);
      return static_cast<std::uint8_t>(answer);
    };
    LoadBookDirectory(reader);
    LoadMessageArea(reader);
  }
  // Checks the reason as well as code 100, because the different refusals share that code.
  void ExpectRefused(std::int16_t page, std::string_view what) {
    try {
      GoToPage(reader, page);
      ADD_FAILURE() << what << " was accepted";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.code, 100);
      EXPECT_NE(e.reason.find(what), std::string::npos) << e.reason;
    }
  }
};

TEST_F(ChapterTest, PagesOfPackedChaptersCompressedAndPlain) {
  Open(TwoChapters());
  EXPECT_EQ(reader.state.currentPage, -500);
  EXPECT_EQ(reader.state.loadedChapter, 0);
  struct Case {
    std::int16_t page;
    int chapter;
    std::string text;
  };
  // The order matters: chapter 1 is loaded, then chapter 2, and page -2 at the end makes chapter 1
  // load a second time over the other's data.
  for (const Case& c :
       {Case{-1, 1, "page -1\n\xDD\n"}, Case{2, 1, "page 2\n\xDD\n"}, Case{4, 2, "page 4\n\xDD\n"},
        Case{6, 2, "page 6\n\xDD\n"}, Case{-2, 1, "page -2\n\xDD\n"}}) {
    EXPECT_EQ(Slice(reader, GoToPage(reader, c.page)), c.text) << "page " << c.page;
    EXPECT_EQ(reader.state.loadedChapter, c.chapter);
  }
  // Pages below -2 belong to chapter 0, the message chapter, which gives the fixed bounds 0 and 1
  // here.
  const PageBounds messages = GoToPage(reader, -3);
  EXPECT_EQ(reader.state.loadedChapter, 0);
  EXPECT_EQ(messages.pageStart, 0);
  EXPECT_EQ(messages.pageEnd, 1);
}

TEST_F(ChapterTest, PageToPageInOneChapterReadsNoFile) {
  Open(TwoChapters());
  GoToPage(reader, 0);
  // With the file gone, pages -2 to 2 can come only from the buffer. Page 4 lies in chapter 2, so
  // it needs the file and raises the single question.
  std::filesystem::remove(dir.path / "15.cpz");
  for (const int p : {1, 2, -2, 0}) GoToPage(reader, static_cast<std::int16_t>(p));
  EXPECT_TRUE(questions.empty());
  EXPECT_THROW(GoToPage(reader, 4), HaltRequest);
  EXPECT_EQ(questions.size(), 1u);
}

TEST_F(ChapterTest, ChapterMessagesFollowTheEndOfText) {
  Open(TwoChapters());
  reader.state.currentPage = 1;
  GoToPage(reader, 1);
  // The area counts three messages: "uno", "dos" and the empty rest before byte 26. The chapter's
  // own messages are numbered on from there, so its first one is 4.
  EXPECT_EQ(reader.messages.messageCount, 3);
  EXPECT_EQ(GetMessage(reader, 4), "nota uno");
  EXPECT_EQ(GetMessage(reader, 5), "nota dos");
  // Past the chapter's last line the offset table holds nothing of this chapter.
  EXPECT_EQ(GetMessage(reader, 7), "");
  EXPECT_EQ(GetMessage(reader, 40), "");
  reader.state.currentPage = 4;
  GoToPage(reader, 4);
  // A page such as "page 3\n\xDD\n" takes 9 bytes, so the four pages end at offset 36, and the
  // start of the messages is put one past that. With no text there, message 4 is empty.
  EXPECT_EQ(reader.chapter.chapterMessageStart, 4 * 9 + 1);
  EXPECT_EQ(GetMessage(reader, 4), "");
}

TEST_F(ChapterTest, ChaptersElevenToThirteenShareChapterElevensChunk) {
  TestBook b;
  b.chapters.assign(14, Pages(1, 1));
  b.chapters[0] = MessageChapter();
  b.firstPages = {0, -2, 10, 20, 30, 40, 50, 60, 70, 80, 90, 270, 280, 290};
  b.keys.assign(14, 0);
  // Chapter 11's chunk is stored with key 11, but Slice decodes with the key of the loaded
  // chapter, 12. The two must be equal for page 281 to be readable.
  b.keys[11] = b.keys[12] = 40;
  b.keys[13] = 90;
  // Twelve pages, 270 to 281. Page 281 is page 281 - 280 + 1 = 2 of chapter 12, and the second
  // page of this chunk is the one that names itself 271.
  b.chapters[11] = Pages(270, 12, "\r\nonce\r\n");
  b.chapters[12] = Text("not read");
  b.chapters[13] = Text("not read");
  b.compressed.assign(14, true);
  b.sections = {{0, 0, 0, 0, 0, 0, 0},
                {0, 0, 0, 0, 0, 0, 0},
                {0, 0, 0, 0, 0, 0, 0},
                {1, 0, 0, 0, 0, 0, 0},
                {300, 0, 0, 0, 0, 0, 0}};
  Open(b);
  reader.state.currentPage = 281;
  // Page 281 is the second page of chapter 12, found in chapter 11's data.
  EXPECT_EQ(Slice(reader, GoToPage(reader, 281)), "page 271\n\xDD\n");
  EXPECT_EQ(reader.state.loadedChapter, 12);
  EXPECT_EQ(GetMessage(reader, reader.messages.messageCount + 1), "once");
}

TEST_F(ChapterTest, SeparateFilesByTheBookCode) {
  TestBook b = TwoChapters();
  b.storageMode = 0;
  b.code = "AB";
  b.chapters.push_back(Pages(7, 2));
  b.firstPages.push_back(7);
  // Raises the last page to 8. Left at 6, pages 7 and 8 would lie past the book's end and count as
  // pages of chapter 1.
  b.sections[4][0] = 8;
  Open(b);
  EXPECT_EQ(reader.messages.messageCount, 3);
  EXPECT_EQ(GetMessage(reader, 2), "dos");
  EXPECT_EQ(Slice(reader, GoToPage(reader, 8)), "page 8\n\xDD\n");
  // Chapter 3 is in the buffer, so page 3 has to open chapter 2's own file, and the default answer
  // declines the retry.
  std::filesystem::remove(dir.path / "AB-2");
  EXPECT_THROW(GoToPage(reader, 3), HaltRequest);
}

TEST_F(ChapterTest, RetryQuestionOfAChapterFile) {
  Open(TwoChapters());
  const Bytes book = ReadFile(dir.path / "15.cpz");
  std::filesystem::remove(dir.path / "15.cpz");
  reader.hooks.askKey = [&](Reader&, std::string_view q) -> std::uint8_t {
    questions.emplace_back(q);
    // An answer that is neither yes nor no also declines.
    if (questions.size() == 1) return 'x';
    WriteFile(dir.path / "15.cpz", book);
    return 's';
  };
  // The first answer declines: exit code 9. Answered "s" after the file is back, it loads.
  try {
    GoToPage(reader, 1);
    ADD_FAILURE() << "no halt";
  } catch (const HaltRequest& h) {
    EXPECT_EQ(h.exitCode, 9);
  }
  EXPECT_EQ(Slice(reader, GoToPage(reader, 1)), "page 1\n\xDD\n");
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_NE(questions[0].find("(S/N)"), std::string::npos);
  EXPECT_NE(questions[0].find("cap\xA1tulo"), std::string::npos);
}

TEST_F(ChapterTest, RetryQuestionOfTheBookFile) {
  Open(TwoChapters());
  const Bytes book = ReadFile(dir.path / "15.cpz");
  std::filesystem::remove(dir.path / "15.cpz");
  answer = 'n';
  try {
    OpenBookFile(reader, kBookFileName);
    ADD_FAILURE() << "no halt";
  } catch (const HaltRequest& h) {
    EXPECT_EQ(h.exitCode, 10);
  }
  // Replaces the hook from Open but adds to the same list, so the question of this second attempt
  // is questions[1].
  reader.hooks.askKey = [&](Reader&, std::string_view q) -> std::uint8_t {
    questions.emplace_back(q);
    WriteFile(dir.path / "15.cpz", book);
    return 'S';
  };
  OpenBookFile(reader, kBookFileName);
  EXPECT_NE(reader.bookFile.mode, dos::OpenMode::closed);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_NE(questions[1].find("datos del libro"), std::string::npos);
}

TEST_F(ChapterTest, ShortAndEmptyChaptersStopAtTheirEnd) {
  for (const Bytes& text : {Bytes{}, Text("\xDD"), Text("ab\xDD"), Text("\x0B\x0B\xDD\n")}) {
    TestBook b = TwoChapters();
    b.chapters[2] = text;
    Open(b);
    const PageBounds p = GoToPage(reader, 3);
    // None of these texts has a page 6, and some lack even a complete page-end line, so the bounds
    // must stay within the few bytes there are.
    EXPECT_LE(p.pageEnd, text.size());
    EXPECT_LE(GoToPage(reader, 6).pageEnd, text.size());
    EXPECT_EQ(reader.chapter.chapterMessageStart, 0);
    // No chapter has the number -1, so the next book's chapter 2 cannot be taken for the one
    // already in the buffer.
    reader.state.loadedChapter = -1;
  }
}

TEST_F(ChapterTest, RefusesChaptersBeyondTheBuffers) {
  struct Case {
    const char* what;
    void (*edit)(TestBook&);
    std::int16_t page;
  };
  // Chapter 2 is plain and chapter 1 compressed, so the same 34816 bytes, one too many, meet a
  // different check in each. In the last case 48 pages fill the index and the mark in the trailing
  // text makes a 49th.
  const Case cases[] = {
      {"more than 34815", [](TestBook& b) { b.chapters[2] = Bytes(34816, 'a'); }, 3},
      {"longer than 34815", [](TestBook& b) { b.chapters[1] = Bytes(34816, 'a'); }, 1},
      {"more than 48 pages", [](TestBook& b) { b.chapters[2] = Pages(3, 49); }, 3},
      {"more than 48 pages", [](TestBook& b) { b.chapters[2] = Pages(3, 48, "a\xDD\n"); }, 3},
  };
  for (const Case& c : cases) {
    TestBook b = TwoChapters();
    c.edit(b);
    Open(b);
    ExpectRefused(c.page, c.what);
  }
}

TEST_F(ChapterTest, APagePastTheChaptersIndexIsAnEmptyPageAtTheChaptersEnd) {
  // The history page 1000 counts as a page of chapter 1 far past its index; so does a page
  // that a damaged section table puts past a chapter's 48 pages.
  for (const std::int16_t page : {std::int16_t{1000}, std::int16_t{55}}) {
    TestBook b = TwoChapters();
    // With the last page at 60, page 55 belongs to chapter 2 as its page 55 - 3 + 1 = 53, beyond
    // the 48 index entries. Page 1000 is past the book's end and becomes page 1003 of chapter 1.
    b.sections[4][0] = 60;
    Open(b);
    const PageBounds p = GoToPage(reader, page);
    EXPECT_EQ(p.pageStart, p.pageEnd) << page;
    EXPECT_EQ(p.pageEnd, reader.chapter.size) << page;
  }
}

TEST_F(ChapterTest, RefusesChunksBeyondTheFileAndOverlongCompressedChunks) {
  TestBook b = TwoChapters();
  b.chapters[2] = Bytes(65533, 'a');
  Open(b);
  // Set in the loaded directory and not in the book, so the writer stores 65533 plain bytes and
  // just the loader takes them for a compressed chunk, one byte over its limit.
  reader.directory.compressedFlags[2] = true;
  ExpectRefused(3, "more than 65532");
  // Together these sizes reach far past a file that holds little more than chapter 2's 65533
  // bytes. The flag is still set, yet the refusal expected now is the one about the file's end.
  reader.directory.chunkSizeTable[3] = 65535;
  reader.directory.chunkSizeTable[2] = 60000;
  ExpectRefused(3, "beyond the end");
}

}  // namespace
}  // namespace lector::test

namespace lector::test {
namespace {

TEST(BusyClock, DrawnTwiceLeavesTheScreenAsItWas) {
  Machine m;
  Reader r(m);
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(m.graph, driver, mode, "");
  graph::SetColor(m.graph, 4);
  const auto before = m.graph.pixels;
  BusyClock(r, 100, 100);
  EXPECT_EQ(graph::GetPixel(m.graph, 100, 100), 15);
  EXPECT_EQ(graph::GetPixel(m.graph, 108, 104), 15);
  // The clock is drawn in colour 15, so the caller's colour 4 and the plain copy mode must have
  // been put back. The second call then has to cancel the first pixel for pixel.
  EXPECT_EQ(graph::GetColor(m.graph), 4);
  EXPECT_EQ(m.graph.writeMode, graph::CopyPut);
  BusyClock(r, 100, 100);
  EXPECT_EQ(m.graph.pixels, before);
}

}  // namespace
}  // namespace lector::test
