// Book source text: escapes and characters to bytes, errors that name file and line, and the
// writer's text reading back to the same bytes.
#include "authoring/source_text.h"

#include <gtest/gtest.h>

#include "authoring/authoring_error.h"
#include "authoring/book_container.h"

namespace lector {
namespace {

// Pins the source text format in both directions: ParseSourceText turns text into book bytes or
// throws an AuthoringError, and WriteSourceText gives text that parses back to the same bytes. B
// spells out expected bytes as numbers and characters, and the tests run over tables of cases.
Bytes B(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

TEST(SourceText, ParsesEscapesCharactersAndLineEnds) {
  struct Case {
    std::string text;
    Bytes bytes;
  };
  // LF and CR LF both become 13 10, and only the last line end is dropped: the third case ends in
  // two and keeps one. A doubled brace stands for one, and numbers may be decimal or hexadecimal.
  const std::vector<Case> cases = {
      {"{link}12 ver{plain}", B({14, '1', '2', ' ', 'v', 'e', 'r', 17})},
      {"{msg}7.{page}\n", B({2, '7', '.', 221})},  // the file's last line end is dropped
      {"a\nb\r\n\n", B({'a', 13, 10, 'b', 13, 10})},
      {"{{x}{0}{255}{0xdd}{sp}", B({'{', 'x', '}', 0, 255, 221, ' '})},
      {"ñáé¿¡«»ü", B({164, 160, 130, 168, 173, 174, 175, 129})},
      {"ô▌\u00A0⌂", B({0x93, 0xDD, 0xFF, 127})},
      {"{cr}{lf}{eof}{index}{/index}{hidden}{end}", B({13, 10, 26, 208, 209, 201, 11})},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSourceText(c.text, "f.txt"), c.bytes) << c.text;
}

TEST(SourceText, ErrorsNameFileAndLine) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"uno\ndos\nÍndice", "chapters/1.txt:3: character 'Í' (U+00CD) is not in code page 437"},
      {"a\n{bogus}", "chapters/1.txt:2: unknown escape {bogus}"},
      {"{256}", "chapters/1.txt:1: unknown escape {256}"},
      {"x\n\n{link", "chapters/1.txt:3: escape '{' is not closed"},
      {"tab\there", "chapters/1.txt:1: control character U+0009: write it as {N}"},
      {"→", "chapters/1.txt:1: character '→' (U+2192) is not in code page 437"},
      {"\xC3", "chapters/1.txt:1: the text is not UTF-8"},
  };
  for (const Case& c : cases) {
    try {
      ParseSourceText(c.text, "chapters/1.txt");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const AuthoringError& e) {
      // The whole message is compared, so the file name must appear just as it was passed in.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(SourceText, WriterReadsBackToEveryByte) {
  Bytes all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
  // The cases after the full byte range are those where line ends can go wrong: spaces before one,
  // a lone CR, the pair reversed, and no bytes at all.
  const std::vector<Bytes> inputs = {
      all, B({'a', ' ', 13, 10, ' ', ' ', 13, 10}), B({13, 10}), B({13}), B({10, 13}), B({})};
  for (const Bytes& input : inputs) {
    const std::string text = WriteSourceText(input);
    EXPECT_EQ(ParseSourceText(text, "x"), input) << text;
  }
  // The text ends in two line feeds because the parser drops the last: the first stands for the
  // final 13 10. The space before a line end becomes {sp} to stay visible.
  EXPECT_EQ(WriteSourceText(B({'a', ' ', 13, 10, 0xDD, 13, 10})), "a{sp}\n{page}\n\n");
}

}  // namespace
}  // namespace lector
