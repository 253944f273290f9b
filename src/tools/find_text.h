// Text search: the dialog that asks for the text, the scan of the loaded chapter for it, and
// FindText, which searches the book chapter after chapter and turns to the page of the hit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lector {

struct Reader;
struct ChapterBuffer;

constexpr std::size_t kSearchTextLength = 255;       // the most that can be typed
constexpr std::size_t kRememberedSearchLength = 80;  // the most that a repeated search takes

// Draws the prompt and the entry field on the bar below the title strip and reads the text,
// echoing each character, until Enter or Esc. Gives the text typed (code page 437), or an empty
// text after Esc.
std::string ReadSearchText(Reader& reader);

// The offset of the first place after start where the loaded chapter's text (stored bytes plus
// key) holds the search text, or 0 when the searchable text (up to the byte 201, within the
// chapter's bytes) holds none. ASCII letters match either case; a filler matches a space; one
// soft hyphen before each compared character is passed over.
std::uint16_t FindInChapter(const ChapterBuffer& chapter, std::uint8_t key, std::size_t start,
                            std::string_view text);

// F2 (repeatLast false: asks for a new text) and Shift-F2 (repeatLast true: the last text again,
// after the last hit). Sets the page of the hit and marks it, or brings back the page shown
// before with a low tone when nothing was found or a key stopped the search. The caller redraws.
void FindText(Reader& reader, bool repeatLast);

}  // namespace lector
