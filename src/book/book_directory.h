// Reading the book's directory, and the page arithmetic on it (which chapter holds a page, where
// a page lies inside its chapter, which section describes it).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "reader/book_directory_state.h"

namespace lector {

struct Reader;

// Parses the last bytes of the book file (at most 2000, the count actually read). A directory
// that does not fit in them or whose counts exceed the tables ends the run with run-time error
// 100 naming the fault.
void ReadDirectory(Reader& reader, std::span<const std::uint8_t> buffer);

// The book code of the directory at the end of `buffer` (the book file's last bytes, as for
// ReadDirectory); nothing when its length word does not fit in them.
std::optional<std::string> BookCodeOf(std::span<const std::uint8_t> buffer);

std::int16_t ChapterOfPage(const Reader& reader, std::int16_t page);
std::int16_t PageWithinChapter(const Reader& reader, std::int16_t page);
// The index into `SectionTable` of the section of page (page ≥ −2); sets `menuMode`.
int SectionOfPage(Reader& reader, std::int16_t page);

}  // namespace lector
