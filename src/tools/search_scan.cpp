// FindInChapter: the scan of the chapter buffer for a search text, in place, key added byte by
// byte.
#include <algorithm>

#include "book/chapter.h"
#include "book/markup_codes.h"
#include "platform/up_case.h"
#include "tools/find_text.h"

namespace lector {

namespace {

// A chapter byte as the search compares it: a filler stands for the space it shows.
std::uint8_t FoldedTextByte(std::uint8_t b) {
  return UpCase(b == markup::kFiller ? static_cast<std::uint8_t>(' ') : b);
}

// Codes whose one operand byte follows them and is never shown: a hit found there would mark
// no text, and the marks put before it would part the code from its operand.
bool TakesHiddenOperand(std::uint8_t b) {
  return b == markup::kStyle || b == markup::kLineStyle || b == markup::kAccent ||
         b == markup::kBand;
}

bool MatchesAt(const ChapterBuffer& chapter, std::uint8_t key, std::size_t size, std::size_t p,
               std::string_view text) {
  std::size_t skip = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t q = p + i + skip;
    if (q >= size) return false;
    if (DecodedByte(chapter, q, key) == markup::kSoftHyphen) {
      ++skip;
      if (++q >= size) return false;
    }
    if (FoldedTextByte(DecodedByte(chapter, q, key)) != UpCase(static_cast<std::uint8_t>(text[i])))
      return false;
  }
  return true;
}

}  // namespace

std::uint16_t FindInChapter(const ChapterBuffer& chapter, std::uint8_t key, std::size_t start,
                            std::string_view text) {
  if (text.empty()) return 0;
  const std::size_t size = std::min(chapter.size, chapter.bytes.size());
  const std::uint8_t first = UpCase(static_cast<std::uint8_t>(text[0]));
  for (std::size_t p = start + 1; p < size; ++p) {
    const std::uint8_t b = DecodedByte(chapter, p, key);
    if (b == markup::kHidden) return 0;  // the chapter messages follow it
    if (TakesHiddenOperand(b)) {
      ++p;
      continue;
    }
    if (FoldedTextByte(b) == first && MatchesAt(chapter, key, size, p, text))
      return static_cast<std::uint16_t>(p);
  }
  return 0;
}

}  // namespace lector
