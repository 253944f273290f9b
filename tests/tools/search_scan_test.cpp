// The scan of one chapter for a search text: case folding, fillers, soft hyphens, the end of the
// searchable text and the chapter's own bytes as the bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../markup.h"
#include "book/chapter.h"
#include "tools/find_text.h"

namespace lector {
namespace {

constexpr std::uint8_t kKey = 77;

// The chapter buffer holding text (after the key) as its stored bytes.
ChapterBuffer Chapter(const std::string& text) {
  ChapterBuffer c;
  for (std::size_t i = 0; i < text.size(); ++i)
    c.bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(text[i]) - kKey);
  c.size = text.size();
  return c;
}

TEST(SearchScanTest, FindsTheFirstPlaceAfterTheStart) {
  const struct {
    const char* name;
    std::string chapter;
    std::size_t start;
    std::string text;
    std::uint16_t hit;
  } cases[] = {
      {"small letters find capitals", "xx EL GATO", 0, "gato", 6},
      {"and a capital initial", "xx El Gato", 0, "el gato", 3},
      {"capitals find small letters", "xx el gato", 0, "GATO", 6},
      {"accented small letters match only themselves", "\xb5rbol \xa0rbol", 0, "\xa0rbol", 6},
      {"an accented capital is not folded", "\xa0RBOL", 0, "\xb5rbol", 0},
      {"nor is the letter before a", "x`a", 0, "@A", 0},
      {"a space matches a filler", Markup("xx de{filler}nuevo"), 0, "de nuevo", 3},
      {"a soft hyphen inside a word is passed over", Markup("xx pa{shy}la{shy}bra"), 0, "palabra",
       3},
      {"but only one before each character", Markup("xx pa{shy}{shy}la"), 0, "pala", 0},
      {"the byte at the start is not looked at", "gato gato", 0, "gato", 5},
      {"a repeated search starts after the last hit", "x gato gato", 2, "gato", 7},
      {"nothing after the end of the text", Markup("xx fin{hidden} gato\n{end}"), 0, "gato", 0},
      {"nothing at all", "xx el perro", 0, "gato", 0},
      {"a style code's selector is no text", Markup("xx {style}2 2"), 0, "2", 6},
      {"nor a band's colour digit", Markup("xx {band}e entrada"), 0, "e", 6},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindInChapter(Chapter(c.chapter), kKey, c.start, c.text), c.hit) << c.name;
}

TEST(SearchScanTest, StaysWithinTheChapterBytes) {
  // Bytes left past the chapter's end by an earlier, longer chapter are no text of it.
  ChapterBuffer c = Chapter(
      "xx ga"
      "to");
  c.size -= 2;
  EXPECT_EQ(FindInChapter(c, kKey, 0, "gato"), 0);
  // A chapter that fills the whole buffer and has no end byte is scanned to its last byte.
  c = Chapter(std::string(kChapterBufferSize - 2, 'x') + "yz");
  EXPECT_EQ(FindInChapter(c, kKey, 0, "yz"), kChapterBufferSize - 2);
  EXPECT_EQ(FindInChapter(c, kKey, 0, "yzz"), 0);
  c.size = kChapterBufferSize + 10;  // a size beyond the buffer is held to it
  EXPECT_EQ(FindInChapter(c, kKey, 0, Markup("z{shy}")), 0);
}

}  // namespace
}  // namespace lector
