// The bookmark: marking and unmarking a page (a brief notice in the middle of the screen and the
// star of the title strip) and the question at start-up whether to resume at the page that the
// settings file of the last run holds.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

// Page 1..lastPage marks that page, −100 removes the mark; any other value does nothing.
void SetBookmark(Reader& reader, std::int16_t page);

// The page to start reading at: the stored bookmark when it is a page of the book and the reader
// answers the question with S, else −1. Leaves `bookmarkPage` at the stored page (−100 when the
// file holds none or no page of the book), whatever the answer.
std::int16_t AskResume(Reader& reader);

}  // namespace lector
