// The message area and GetMessage: references, self-reference, the 255-character cut, the area's
// end, the index range and the offset table's capacity.
#include <gtest/gtest.h>

#include "../markup.h"
#include "book/chapter.h"
#include "book/messages.h"
#include "book_writer.h"
#include "reader/halt.h"

namespace lector::test {
namespace {

// Puts a given message area into a minimal book, loads it and checks what GetMessage returns for
// its numbers. Load writes the book and reads the directory and then the area, and it can be
// called again within a test for another area. Markup turns names in braces into the format's
// control bytes, and each line of the area is one message, counted from 1. The area's messages and
// those of the loaded chapter share one offset table, whose capacity the last two tests exceed.
TestBook BookWithMessages(const std::string& area) {
  TestBook b;
  b.chapters = {Text(area), Pages(-2, 3)};
  b.keys = {77, 0};
  b.firstPages = {0, -2};
  b.sections = {
      {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
  return b;
}

struct MessagesTest : ::testing::Test {
  TempDir dir;
  ReaderOnBook on{dir.path};
  Reader& reader = on.reader;
  void Load(const std::string& area) {
    WriteBook(dir.path, BookWithMessages(area));
    // A test may load several areas with the same reader. With no chapter marked as loaded, the
    // new area is read and the previous one is not kept.
    reader.state.loadedChapter = -1;
    LoadBookDirectory(reader);
    LoadMessageArea(reader);
  }
};

TEST_F(MessagesTest, ReferencesAndTheirFallbacks) {
  Load(
      Markup("A{msg}3.B\n"             // 1: a reference to message 3
             "X{msg}2.Y\n"             // 2: names itself
             "tres\n"                  // 3
             "{msg}x.{msg}3.{msg}.\n"  // 4: not numbers insert nothing
             "a{msg}12\n"              // 5: digits run past the line
             "{msg}7.\n{msg}6.!\n"     // 6, 7: a cycle
             "b{msg}-1.c\n"            // 8: a negative number names no message
             "{eof}"));
  struct Case {
    int n;
    std::string text;
  };
  // A message that names itself gives nothing at all, not even its X and Y. In message 4 the two
  // references without a number vanish with their full stops, which leaves the text of message 3.
  for (const Case& c : {Case{-1, ""}, Case{-32768, ""}, Case{0, ""}, Case{1, "AtresB"}, Case{2, ""},
                        Case{3, "tres"}, Case{4, "tres"}, Case{5, "a"}, Case{8, "bc"}}) {
    EXPECT_EQ(GetMessage(reader, c.n), c.text) << "message " << c.n;
  }
  // Message 6 leads to 7, and 7 leads back to 6 with a '!' behind it, so the expansion has no
  // natural end. The result must stay within 255 characters and still contain a '!'.
  const std::string cycle = GetMessage(reader, 6);
  EXPECT_LE(cycle.size(), 255u);
  EXPECT_NE(cycle.find('!'), std::string::npos);
}

TEST_F(MessagesTest, NumbersOutsideTheOffsetTableGiveAnEmptyText) {
  Load("uno\r\ndos\r\n\x1A");
  for (const int n : {-1, -2, -32768, 1023, 1024, 40000}) EXPECT_EQ(GetMessage(reader, n), "") << n;
  EXPECT_EQ(GetMessage(reader, 2), "dos");
}

TEST_F(MessagesTest, ExpansionIsCutTo255Characters) {
  const std::string hundred(100, 'h');
  // Message 2 expands to three times 100 characters, so the cut falls inside the third reference.
  // Message 3 is 300 characters long without any reference, and the same limit applies.
  Load(hundred + Markup("\n{msg}1.{msg}1.{msg}1.\n") + std::string(300, 'z') + Markup("\n{eof}"));
  EXPECT_EQ(GetMessage(reader, 2), std::string(255, 'h'));
  EXPECT_EQ(GetMessage(reader, 3), std::string(255, 'z'));
}

TEST_F(MessagesTest, IndexRangeLiesBetweenTheMarkerLines) {
  Load(Markup("t\n{index}\nuno\ndos\n{/index}\nfin\n{eof}"));
  // The markers are messages 2 and 5 themselves, so the range runs from 3 to 4. The empty rest
  // before the end byte is message 7.
  EXPECT_EQ(reader.messages.indexRangeFirst, 3);
  EXPECT_EQ(reader.messages.indexRangeLast, 4);
  EXPECT_EQ(GetMessage(reader, 3), "uno");
  EXPECT_EQ(reader.messages.messageCount, 7);
}

TEST_F(MessagesTest, TheAreaEndsAtByte26OrPosition5120) {
  Load(Markup("uno\nsin fin{eof}basura\n"));
  EXPECT_EQ(reader.messages.messageCount, 2);
  EXPECT_EQ(GetMessage(reader, 2), "sin fin");
  Load("uno\r\n" + std::string(6000, 'k'));
  EXPECT_EQ(reader.messages.messageCount, 2);
  EXPECT_EQ(GetMessage(reader, 2), std::string(255, 'k'));
  // The first 5 + 5113 bytes put the reference at offset 5118, so it runs across the area's end at
  // 5120.
  Load("uno\r\n" + std::string(5113, 'k') + Markup("{msg}99"));
  EXPECT_EQ(GetMessage(reader, 2), std::string(255, 'k'));
}

TEST_F(MessagesTest, RefusesMoreMessagesThanTheOffsetTableHolds) {
  std::string area;
  // The empty rest after the last line break counts as a message too, so 1023 lines make 1024, one
  // more than fits.
  for (int i = 0; i < 1023; ++i) area += "a\n";
  try {
    Load(area);
    ADD_FAILURE() << "1024 messages accepted";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.code, 100);
    EXPECT_NE(e.reason.find("1023 entries"), std::string::npos);
  }
}

TEST_F(MessagesTest, RefusesChapterMessagesBeyondTheOffsetTable) {
  std::string area;
  for (int i = 0; i < 1000; ++i) area += "a\n";
  TestBook b = BookWithMessages(area);
  std::string many;
  for (int i = 0; i < 30; ++i) many += "m\r\n";
  b.chapters[1] = Pages(-2, 3, many);
  WriteBook(dir.path, b);
  LoadBookDirectory(reader);
  LoadMessageArea(reader);
  // The area's 1001 messages fit by themselves, and the chapter's 30 take the total past 1023.
  // Page 1 lies after the book's last page 0 and so counts as a page of chapter 1, whose loading
  // adds them.
  EXPECT_THROW(GoToPage(reader, 1), RunTimeError);
}

}  // namespace
}  // namespace lector::test
