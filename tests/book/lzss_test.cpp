// The LZSS expansion core: the end rule, literals, matches from the space-filled ring, overlapping
// matches, and the output bound.
#include <gtest/gtest.h>

#include <string>

#include "book/lzss.h"
#include "book_writer.h"

namespace lector::test {
namespace {

std::string Expand(const Bytes& input, std::size_t inputLength, std::size_t room = 100) {
  Bytes out(room);
  const LzssResult r = LzssExpand(input, inputLength, out);
  return std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(r.produced));
}

TEST(LzssExpand, EndRuleLeavesTheByteThatReachesTheInputLength) {
  const Bytes stream = {0xFF, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'x'};
  struct Case {
    std::size_t inputLength;
    std::string expected;
  };
  for (const Case& c : {Case{10, "ABCDEFGH"}, Case{9, "ABCDEFG"}, Case{2, ""}, Case{1, ""},
                        Case{0, ""}, Case{11, "ABCDEFGH"}}) {
    EXPECT_EQ(Expand(stream, c.inputLength), c.expected) << "inputLength " << c.inputLength;
  }
}

TEST(LzssExpand, MatchAtTheStartCopiesSpacesOfTheRing) {
  EXPECT_EQ(Expand({0x00, 0x00, 0x00, 0x00}, 4), "   ");
}

TEST(LzssExpand, OverlappingMatchRepeatsTheLastByte) {
  // A literal at 4078, then a match from 4078 of length 18 while the write position is 4079.
  const Bytes stream = {0x01, 'x', 0xEE, 0xFF, 0x00};
  EXPECT_EQ(Expand(stream, stream.size()), std::string(19, 'x'));
}

TEST(LzssExpand, MatchCopiesEarlierOutput) {
  // "abc" at 4078..4080, then a match of 4 from 4078: "abca".
  const Bytes stream = {0x07, 'a', 'b', 'c', 0xEE, 0xF1, 0x00};
  EXPECT_EQ(Expand(stream, stream.size()), "abcabca");
}

TEST(LzssExpand, NeverWritesPastTheOutput) {
  const Bytes stream = {0x01, 'x', 0xEE, 0xFF, 0x00};
  Bytes out(5, 0);
  const LzssResult r = LzssExpand(stream, stream.size(), std::span(out).first(4));
  EXPECT_EQ(r.produced, 4u);
  EXPECT_TRUE(r.outputFull);
  EXPECT_EQ(out[4], 0);
}

TEST(LzssExpand, InputShorterThanItsLengthEndsWithTheInput) {
  EXPECT_EQ(Expand({0xFF, 'A', 'B'}, 1000), "AB");
}

}  // namespace
}  // namespace lector::test
