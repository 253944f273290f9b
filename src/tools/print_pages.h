// Printing pages: the text of one page sent to the printer as plain lines with a header, or
// written into a text file almost as it stands, and what both share (the page's bytes, its
// line width, the operands of the codes that hide text).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"
#include "tools/print_code_tables.h"

namespace lector {

struct Reader;

constexpr std::string_view kDefaultPrintFileName = "impr";
constexpr std::size_t kPrinterLineLength = 255;
constexpr std::string_view kLeftMargin = "     ";
constexpr int kJoinedWidth = 32;  // the pages whose short lines are printed in pairs

// The page's text after the key, from its start up to the last line feed at or before the next
// page's start (the whole page when it holds none). Loads the page's chapter.
std::string PageText(Reader& reader, std::int16_t page);

// The characters per line of the page's section, without the 500 that marks unjustified text.
int PageTextWidth(Reader& reader, std::int16_t page);

// The last index that the operands of the code at i take (i itself for a code without any),
// never past the text's end.
std::size_t OperandsEnd(const PrintStep& step, std::string_view text, std::size_t i);

// Code 2 at i: the message whose number the digits up to the next "." give; i is left on the
// ".".
std::string MessageOperand(Reader& reader, std::string_view text, std::size_t& i);

// The low tone of printing errors: 44 Hz for ms milliseconds.
void PrintErrorTone(Reader& reader, int ms);

// One page to the printer: the header line, then the page's lines with a left margin. A failed
// write ends the run with a run-time error.
void PrintPageText(Reader& reader, dos::File& out, std::int16_t page);

// One page into a text file, with its number shown in a box in the middle of the screen. A failed
// write ends the page with a short low tone and gives false.
bool WritePageToFile(Reader& reader, dos::File& out, std::int16_t page);

}  // namespace lector
