// The line-level half of reading page content, shared by the page-level reading and its tests:
// the runs of one output line, and the tidying of a block's runs.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tools/page_content.h"

namespace lector {

// The emphasis and link in force while a line is read; emphasis runs on into the next lines of
// a block until code 17, a link ends with its line.
struct LineAttributes {
  bool emphasis = false;
  bool strong = false;
  std::optional<std::int16_t> link;
};

struct ReadLine {
  std::vector<TextRun> runs;   // not yet tidied
  bool heading = false;        // the line holds a heading band (code 0xC7)
  bool softHyphenEnd = false;  // the line ends in a soft hyphen: its word goes on in the next
};

// The runs of an output line of code page 437 bytes with their line-level codes.
ReadLine ReadLineRuns(std::string_view line, LineAttributes& attributes);

// Collapses each run of spaces into one, drops the spaces at both ends and before ".,;:!?)",
// and merges neighbouring runs of the same emphasis and link.
void TidyRuns(std::vector<TextRun>& runs);

}  // namespace lector
