// What each byte of a page's text becomes on the way out: one table for the printer (plain lines
// for a dot-matrix printer, accents by overstrike) and one for a text file (the text almost as it
// stands). A byte no rule names gives nothing.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

enum class PrintAction : std::uint8_t {
  drop,            // nothing
  copy,            // the byte itself
  message,         // digits up to "." name a message whose text goes out
  threeSpaces,     // "   "
  lineEnd,         // CR: the line ends (the printer's line rules)
  italicOn,        // code 16
  italicOff,       // code 17
  rule,            // W times "-"
  text,            // the character in `arg`
  overstrike,      // `arg`, backspace, `accent`
  dash,            // 196: "-", and a rule of three of them ends the line
  skip,            // nothing, and the next `arg` bytes are passed over
  skipPastDot,     // nothing, up to and including the next "."
  skipPast179,     // nothing, up to and including the next 179 and one byte more
  skipPast11,      // nothing, up to and including the next 11 and one byte more
  skipRestOfLine,  // nothing, up to (not including) the next CR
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
    {3, 3, Skip(1)},
    {27, 28, Skip(1)},
    {141, 141, Skip(1)},
    {157, 158, Skip(1)},
    {224, 224, Skip(1)},
    {226, 232, Skip(1)},
    {210, 210, Skip(4)},
    {212, 212, Skip(4)},
    {218, 218, Skip(6)},
    {220, 220, Skip(6)},
    {222, 222, Skip(6)},
    {139, 139, Skip(8)},
    {155, 155, Skip(2)},
    {29, 29, {PrintAction::skipPastDot}},
    {145, 147, {PrintAction::skipPastDot}},
    {176, 177, {PrintAction::skipPastDot}},
    {200, 200, {PrintAction::skipPastDot}},
    {211, 211, {PrintAction::skipPastDot}},
    {240, 240, {PrintAction::skipPastDot}},
    {151, 151, {PrintAction::skipPast179}},
    {201, 201, {PrintAction::skipPast11}},
    {221, 221, {PrintAction::skipRestOfLine}},
    {2, 2, {PrintAction::message}},
    {16, 16, {PrintAction::italicOn}},
    {17, 17, {PrintAction::italicOff}},
    {95, 95, {PrintAction::rule}},
    {195, 195, Text('T')},
    {249, 249, Text('.')},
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
    {206, 207, kCopy},
    {250, 255, kCopy},
    {4, 4, {PrintAction::threeSpaces}},
    {9, 9, {PrintAction::threeSpaces}},
    {13, 13, {PrintAction::lineEnd}},
    {130, 130, Acute('e')},
    {160, 160, Acute('a')},
    {161, 161, Acute('i')},
    {162, 162, Acute('o')},
    {163, 163, Acute('u')},
    {164, 164, Tilde('n')},
    {165, 165, Tilde('N')},
    {196, 196, {PrintAction::dash}},
    {197, 199, Text(' ')},
    {204, 204, Text(' ')},
    {208, 209, Text(' ')},
    {213, 217, Text(' ')},
    {219, 219, Text(' ')},
    {223, 223, Text(' ')},
    {233, 237, Text(' ')},
    {241, 241, Text(' ')},
    {244, 248, Text(' ')},
    {142, 143, Skip(2)},
};

constexpr ByteRule kFileRules[] = {
    {0, 1, kCopy},
    {10, 10, kCopy},
    {13, 13, kCopy},
    {32, 94, kCopy},
    {96, 126, kCopy},
    {129, 138, kCopy},
    {144, 144, kCopy},
    {159, 175, kCopy},
    {178, 194, kCopy},
    {196, 199, kCopy},
    {208, 209, kCopy},
    {213, 217, kCopy},
    {233, 237, kCopy},
    {241, 241, kCopy},
    {244, 248, kCopy},
    {250, 255, kCopy},
    {9, 9, {PrintAction::threeSpaces}},
    {142, 143, {PrintAction::threeSpaces}},
    {219, 219, Text(' ')},
};

}  // namespace print_tables

inline constexpr PrintTable kPrinterTable =
    print_tables::MakeTable(print_tables::kSharedRules, print_tables::kPrinterRules);
inline constexpr PrintTable kFileTable =
    print_tables::MakeTable(print_tables::kSharedRules, print_tables::kFileRules);

}  // namespace lector
