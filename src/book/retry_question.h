// The retry question asked when a file of the book cannot be opened.
#pragma once

#include <string>

namespace lector {

struct Reader;

enum class RetryQuestion { chapterFile, bookFile };

// The question's text in code page 437.
std::string RetryQuestionText(const Reader& reader, RetryQuestion which);
// Asks through the question bar; true when the answer is "S" or "s".
bool RetryWanted(Reader& reader, RetryQuestion which);
// The terminal's line for a file given up: its DOS name and the host file it stands for.
std::string CannotOpenReport(const Reader& reader, std::string_view dosName);

}  // namespace lector
