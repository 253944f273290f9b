// Reading the page-level markup from the chapter buffer: the operands of the codes with their
// symbolic and line-relative forms, the paragraph-end test, the page header bytes and the
// display conditions of code 29.
//
// All reading goes through a `MarkupCursor`, which knows the page's end and the chapter's text
// key: no byte at or beyond the page end (or the chapter buffer) is ever read as an operand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lector {

struct Reader;

// The page renderer's place in the chapter buffer: the offset of the byte being acted on, the
// offset where the page ends, the text key added to every stored byte, and the page's line step
// (`lineHeight`, or the row height of a page with a line-count header) that the "l" and "L"
// operands count in.
struct MarkupCursor {
  std::size_t position = 0;
  std::size_t end = 0;
  std::uint8_t key = 0;
  int lineStep = 0;
};

constexpr std::size_t kOperandTokenLength = 8;

// The text byte at offset i (stored byte plus key); 0 beyond the chapter buffer.
std::uint8_t TextByteAt(const Reader& reader, std::uint8_t key, std::size_t i);

// Reads the token after the position up to the terminator ("," or "."), stopping also before a byte
// 0xDD and at the page end, and leaves the position on the terminator. The token is never empty (a
// terminator right after the position is its first character) and keeps its first 8 characters.
std::string ReadOperandToken(const Reader& reader, MarkupCursor& cursor, std::uint8_t terminator);

// The value of an operand token: a decimal number, a symbolic position or colour, or a line
// position "lNN" / "LNN", plus a signed offset written from its fourth character on. Tokens of
// no known form are worth 0.
std::int16_t OperandValue(Reader& reader, std::string_view token, int lineStep);

// ReadOperandToken, evaluated.
std::int16_t ReadOperand(Reader& reader, MarkupCursor& cursor, std::uint8_t terminator);

// True when the line whose CR is at crOffset is the last of its paragraph: the bytes after its
// CR LF are two spaces, a form feed and a space, a CR, or one of the codes 0x8D, 0xCD, 9, 4,
// 0xDD and 0x92. Within four bytes of the buffer's end the line is taken as justified.
bool EndsParagraph(const Reader& reader, std::uint8_t key, std::size_t crOffset);

// The display conditions of code 29: 0 two colours, 1 colour, 2 maxY < 200, 3 maxY > 200,
// 4 maxX < 640, 5 maxX > 640, 6 the enlarged view, 7 VGA, 8 not VGA; any other never holds.
bool DisplayConditionHolds(const Reader& reader, int condition);

// What the first bytes of a page say about its layout.
struct PageHeader {
  std::size_t textStart = 0;  // where the page's text begins (past a line-count header)
  bool titleCard = false;     // 0xF0: two 36-character columns; the byte is also a code
  bool lineCount = false;     // 0xC6 N + 28: the page has N lines
  int maxLines = 20;
  int rowHeight = 0;  // with lineCount: the vertical step of a line
  int textTop = 0;    // with lineCount: the top of the first line
};

// Reads the header at pageStart: with a line count N the lines share the screen between the bars
// (leaving a row above and below on screens of more than 200 lines). A count of 0 is taken as 1.
PageHeader ReadPageHeader(const Reader& reader, std::uint8_t key, std::size_t pageStart,
                          std::size_t pageEnd);

}  // namespace lector
