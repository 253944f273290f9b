// The LZSS expansion core: the end rule, literals, matches from the space-filled ring, overlapping
// matches, matches a whole ring back, and the output bound; and agreement with a plain decoder
// through a ring on streams of random bytes.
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

TEST(LzssExpand, MatchFromTheRingsSpacesRunsOnIntoTheOutput) {
  // "ab" at 4078..4079, then five bytes from 4076: two spaces, "ab", and the space just copied.
  const Bytes stream = {0x03, 'a', 'b', 0xEC, 0xF2, 0x00};
  EXPECT_EQ(Expand(stream, stream.size()), "ab  ab ");
}

TEST(LzssExpand, MatchAtTheWritePositionCopiesTheBytesWrittenARingAgo) {
  // 4096 literals fill the ring once; the write position is 4078 again, and a match from there
  // copies the first 18 literals.
  Bytes stream;
  std::string expected;
  for (int i = 0; i < 4096; ++i) {
    if (i % 8 == 0) stream.push_back(0xFF);
    stream.push_back(static_cast<std::uint8_t>('a' + i % 26));
    expected += static_cast<char>('a' + i % 26);
  }
  stream.insert(stream.end(), {0x00, 0xEE, 0xFF, 0x00});
  expected += expected.substr(0, 18);
  EXPECT_EQ(Expand(stream, stream.size(), 5000), expected);
}

// The decoder as the format describes it: a ring of 4096 spaces, written byte by byte.
Bytes ExpandThroughARing(const Bytes& input, std::size_t inputLength, std::size_t room) {
  std::vector<std::uint8_t> ring(4096, ' ');
  std::size_t r = 4078;
  std::size_t consumed = 0;
  Bytes out;
  const auto fetch = [&](std::size_t& c) {
    if (consumed + 1 >= inputLength || consumed >= input.size()) return false;
    c = input[consumed++];
    return true;
  };
  const auto write = [&](std::uint8_t c) {
    if (out.size() == room) return false;
    out.push_back(c);
    ring[r] = c;
    r = (r + 1) % 4096;
    return true;
  };
  for (std::size_t flags = 0, c = 0, j = 0;;) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (!fetch(c)) break;
      flags = c | 0xFF00;
    }
    if ((flags & 1) != 0) {
      if (!fetch(c) || !write(static_cast<std::uint8_t>(c))) break;
      continue;
    }
    if (!fetch(c) || !fetch(j)) break;
    bool roomLeft = true;
    for (std::size_t k = 0; k < (j & 0x0F) + 3 && roomLeft; ++k) {
      roomLeft = write(ring[(c + ((j & 0xF0) << 4) + k) % 4096]);
    }
    if (!roomLeft) break;
  }
  return out;
}

TEST(LzssExpand, AgreesWithAPlainRingDecoderOnRandomStreams) {
  std::uint32_t s = 99;
  const auto next = [&s] {
    s = s * 1103515245u + 12345u;
    return s >> 16;
  };
  for (int round = 0; round < 300; ++round) {
    // Random items: matches read the ring's spaces, earlier output and bytes they write.
    Bytes stream(next() % 6000);
    for (auto& b : stream) b = static_cast<std::uint8_t>(next());
    const std::size_t inputLength = round % 3 == 0 ? next() % 7000 : stream.size() + 1;
    const std::size_t room = round % 2 == 0 ? next() % 30000 : 70000;
    Bytes out(room);
    const LzssResult r = LzssExpand(stream, inputLength, out);
    out.resize(r.produced);
    const Bytes expected = ExpandThroughARing(stream, inputLength, room);
    ASSERT_EQ(out, expected) << "round " << round;
  }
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
