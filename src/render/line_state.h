// The state of one line while DrawTextLine walks it, and the steps of that walk that live in
// files of their own: the characters, the style switch and the links.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/text_styles.h"

namespace lector {

struct Reader;

constexpr std::size_t kMaxLineLength = 255;
constexpr std::size_t kMaxListedSpaces = 100;

struct LineState {
  std::string text;          // the line's bytes; codes change and consume them as they act
  std::size_t position = 0;  // the byte being acted on
  int x = 0;                 // where the line started
  int style = 0;             // the text style in force
  int previousStyle = 0;     // the style before the last style switch
  int effect = 0;            // the glyph effect in force
  bool bold = false;
  bool underline = false;
  bool darkColours = false;  // codes 18..25 take the dark set
  bool linkOpen = false;
  int savedColour = 0;    // the colour that code 0xCF goes back to
  int extra = 0;          // pixels added to every space
  bool enlarged = false;  // a line of the enlarged view (style argument 1000)
  int width = 0;          // the justification width in characters, as given
  TextStyleMetrics metrics{};
  int inkRun = 0;  // the run of text the ink log gives the line's characters

  // The byte at i, or 0 past the end of the line.
  std::uint8_t At(std::size_t i) const {
    return i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
  }
  void Set(std::size_t i, std::uint8_t b) {
    if (i < text.size()) text[i] = static_cast<char>(b);
  }
};

// Justification: spreads difference pixels (the target width less the measured one) over the
// first 100 spaces of text. Returns the pixels every space gets (0 when the line ends in 255 or
// 249); the remainder pixels go one each to the spaces nearest the left and the right end in
// turn, starting at the left, by turning them into byte 1.
int WidenSpaces(std::string& text, int difference);

// True in the enlarged view on a page of two 32-character columns, where style switches and
// several decorations are left out.
bool EnlargedTwoColumns(const Reader& reader);

// Draws the character c at the pen in the line's style, with bold and underline, and moves the
// pen on.
void DrawLineCharacter(Reader& reader, LineState& line, std::uint8_t c);

// Codes 27 and 28: acts on the selector after the position and moves the position onto it.
void SwitchLineStyle(Reader& reader, LineState& line);

// Code 14: opens the link table's entry at the pen and reads the link's number.
void OpenLink(Reader& reader, LineState& line);

// Code 17's end of the link: closes the open entry at the pen.
void CloseLink(Reader& reader, LineState& line);

}  // namespace lector
