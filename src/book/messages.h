// Making the message area, reading a message, and placing the loaded chapter's messages.
#pragma once

#include <cstddef>
#include <string>

#include "reader/message_state.h"

namespace lector {

struct Reader;

// Loads chapter 0 (leaving currentPage at −500) and makes the message area from it.
void LoadMessageArea(Reader& reader);
// The text of message n, at most 255 characters of code page 437; a number outside the offset
// table (0 and below among them) gives the empty string.
std::string GetMessage(const Reader& reader, int n);
// Stores entry `line` of the offset table for a chapter message; a chapter whose messages do not
// fit in the table ends the run with run-time error 100.
void SetChapterMessageOffset(Reader& reader, std::size_t line, std::size_t offset);

}  // namespace lector
