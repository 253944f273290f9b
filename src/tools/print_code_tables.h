// What each byte of a page's text becomes on the way out: one table for the printer (plain lines
// for a dot-matrix printer, accents by overstrike) and one for a text file (the text almost as it
// stands). A byte no rule names gives nothing.
#pragma once

#include <array>
#include <cstdint>

#include "book/markup_codes.h"

namespace lector {

enum class PrintAction : std::uint8_t {
  drop,                // nothing
  copy,                // the byte itself
  message,             // digits up to "." name a message whose text goes out
  threeSpaces,         // "   "
  lineEnd,             // CR: the line ends (the printer's line rules)
  italicOn,            // kItalic
  italicOff,           // kPlain
  rule,                // W times "-"
  text,                // the character in `arg`
  overstrike,          // `arg`, backspace, `accent`
  dash,                // 196: "-", and a rule of three of them ends the line
  skip,                // nothing, and the next `arg` bytes are passed over
  skipPastDot,         // nothing, up to and including the next "."
  skipPositionedText,  // nothing, up to and including the next kPositionedTextEnd and one byte more
  skipHiddenBlock,     // nothing, up to and including the next kTextEnd and one byte more
  skipRestOfLine,      // nothing, up to (not including) the next CR
};

struct PrintStep {
  PrintAction action = PrintAction::drop;
  std::uint8_t arg = 0;
  std::uint8_t accent = 0;
};

using PrintTable = std::array<PrintStep, 256>;

namespace print_tables {

struct ByteRule {
  std::uint8_t first, last;
  PrintStep step;
};

template <std::size_t N, std::size_t M>
consteval PrintTable MakeTable(const ByteRule (&shared)[N], const ByteRule (&own)[M]) {
  PrintTable t{};
  const auto apply = [&t](const ByteRule& r) {
    for (int b = r.first; b <= r.last; ++b) t[static_cast<std::size_t>(b)] = r.step;
  };
  for (const ByteRule& r : shared) apply(r);
  for (const ByteRule& r : own) apply(r);
  return t;
}

constexpr PrintStep kCopy{PrintAction::copy};
constexpr PrintStep Skip(std::uint8_t n) {
  return {PrintAction::skip, n};
}
constexpr PrintStep Text(char c) {
  return {PrintAction::text, static_cast<std::uint8_t>(c)};
}
constexpr PrintStep Acute(char c) {
  return {PrintAction::overstrike, static_cast<std::uint8_t>(c), '\''};
}
constexpr PrintStep Tilde(char c) {
  return {PrintAction::overstrike, static_cast<std::uint8_t>(c), '~'};
}

// The codes both tables treat alike.
constexpr ByteRule kSharedRules[] = {
    {markup::kEmblem, markup::kEmblem, Skip(1)},
    {markup::kStyle, markup::kLineStyle, Skip(1)},
    {markup::kBoxMark, markup::kBoxMark, Skip(1)},
    {markup::kOrnament2, markup::kAccent, Skip(1)},
    {markup::kBand, markup::kBand, Skip(1)},
    {markup::kBandLine, markup::kBandBoth, Skip(1)},
    {210, 210, Skip(4)},
    {212, 212, Skip(4)},
    {markup::kInitial, markup::kInitial, Skip(6)},
    {220, 220, Skip(6)},
    {222, 222, Skip(6)},
    {139, 139, Skip(8)},
    {155, 155, Skip(2)},
    {markup::kIf, markup::kIf, {PrintAction::skipPastDot}},
    {markup::kFigure, markup::kPicture, {PrintAction::skipPastDot}},
    {markup::kRgb, markup::kPalette, {PrintAction::skipPastDot}},
    {markup::kColumns, markup::kColumns, {PrintAction::skipPastDot}},
    {markup::kFrame, markup::kFrame, {PrintAction::skipPastDot}},
    {markup::kTitleCard, markup::kTitleCard, {PrintAction::skipPastDot}},
    {markup::kPositionedText, markup::kPositionedText, {PrintAction::skipPositionedText}},
    {markup::kHidden, markup::kHidden, {PrintAction::skipHiddenBlock}},
    {markup::kPageEndLine, markup::kPageEndLine, {PrintAction::skipRestOfLine}},
    {markup::kMessage, markup::kMessage, {PrintAction::message}},
    {markup::kItalic, markup::kItalic, {PrintAction::italicOn}},
    {markup::kPlain, markup::kPlain, {PrintAction::italicOff}},
    {markup::kRule, markup::kRule, {PrintAction::rule}},
    {markup::kTee, markup::kTee, Text('T')},
    {markup::kFullStop, markup::kFullStop, Text('.')},
};

constexpr ByteRule kPrinterRules[] = {
    {0, 1, kCopy},
    {32, 94, kCopy},
    {96, 126, kCopy},
    {129, 129, kCopy},
    {131, 138, kCopy},
    {144, 144, kCopy},
    {159, 159, kCopy},
    {166, 175, kCopy},
    {178, 194, kCopy},
    {markup::kUnderline, markup::kHighlightOff, kCopy},
    {250, 255, kCopy},
    {markup::kIndent, markup::kIndent, {PrintAction::threeSpaces}},
    {markup::kParagraph, markup::kParagraph, {PrintAction::threeSpaces}},
    {markup::kCarriageReturn, markup::kCarriageReturn, {PrintAction::lineEnd}},
    {130, 130, Acute('e')},
    {160, 160, Acute('a')},
    {161, 161, Acute('i')},
    {162, 162, Acute('o')},
    {163, 163, Acute('u')},
    {164, 164, Tilde('n')},
    {165, 165, Tilde('N')},
    {196, 196, {PrintAction::dash}},
    {197, 199, Text(' ')},
    {markup::kHighlightOn, markup::kHighlightOn, Text(' ')},
    {markup::kListStart, markup::kListEnd, Text(' ')},
    {213, 217, Text(' ')},
    {markup::kFiller, markup::kFiller, Text(' ')},
    {223, 223, Text(' ')},
    {233, 237, Text(' ')},
    {241, 241, Text(' ')},
    {244, 248, Text(' ')},
    {142, 143, Skip(2)},
};

constexpr ByteRule kFileRules[] = {
    {0, 1, kCopy},
    {markup::kLineFeed, markup::kLineFeed, kCopy},
    {markup::kCarriageReturn, markup::kCarriageReturn, kCopy},
    {32, 94, kCopy},
    {96, 126, kCopy},
    {129, 138, kCopy},
    {144, 144, kCopy},
    {159, 175, kCopy},
    {178, 194, kCopy},
    {196, 199, kCopy},
    {markup::kListStart, markup::kListEnd, kCopy},
    {213, 217, kCopy},
    {233, 237, kCopy},
    {241, 241, kCopy},
    {244, 248, kCopy},
    {250, 255, kCopy},
    {markup::kParagraph, markup::kParagraph, {PrintAction::threeSpaces}},
    {142, 143, {PrintAction::threeSpaces}},
    {markup::kFiller, markup::kFiller, Text(' ')},
};

}  // namespace print_tables

inline constexpr PrintTable kPrinterTable =
    print_tables::MakeTable(print_tables::kSharedRules, print_tables::kPrinterRules);
inline constexpr PrintTable kFileTable =
    print_tables::MakeTable(print_tables::kSharedRules, print_tables::kFileRules);

}  // namespace lector
