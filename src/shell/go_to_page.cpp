// GoToPageDialog and ReadPageNumber.
#include "shell/go_to_page.h"

#include <string>
#include <vector>

#include "book/messages.h"
#include "reader/keyboard.h"
#include "reader/message_numbers.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/text_box.h"
#include "render/text_line.h"
#include "render/text_styles.h"
#include "shell/page_steps.h"

namespace lector {

namespace {

// Asks for a page number in a framed box and changes the caller's page when the number is valid.
// GoToPageDialog draws the box and hands the key that opened it to ReadPageNumber, which echoes
// digits through DrawDigit at the graphics position. That position is shared state: each digit
// drawn moves it on, and Backspace moves it back.
constexpr std::size_t kMaxDigits = 3;

// Draws one digit at the current position and moves past it; returns its advance width.
int DrawDigit(Reader& reader, char digit) {
  graph::Graph& g = reader.machine.graph;
  const int x = graph::GetX(g), y = graph::GetY(g);
  const std::string text(1, digit);
  DrawTextLine(reader, x, y, text, reader.text.currentTextStyle, 0, 0);
  const int advance = MarkupTextWidth(reader, text);
  graph::MoveTo(g, x + advance, y);
  return advance;
}

}  // namespace

std::int16_t ReadPageNumber(Reader& reader, std::string_view initial) {
  graph::Graph& g = reader.machine.graph;
  std::string digits;
  // One width per accepted digit, kept in step with digits, because Backspace must step back by
  // the width of the digit it removes.
  std::vector<int> advances;
  if (initial != "P") {
    digits = std::string(initial.substr(0, 1));
    advances.push_back(DrawDigit(reader, digits[0]));
  }
  std::uint8_t k = 0;
  do {
    k = ReadKeyFlushed(reader);
    // With three digits entered, further digits are ignored until Backspace makes room.
    if (k >= '0' && k <= '9' && digits.size() < kMaxDigits) {
      digits += static_cast<char>(k);
      advances.push_back(DrawDigit(reader, static_cast<char>(k)));
    } else if (k == 8 && !digits.empty()) {
      const int x = graph::GetX(g) - advances.back(), y = graph::GetY(g);
      graph::MoveTo(g, x, y);
      digits.pop_back();
      advances.pop_back();
      // Erases with the fill style in force, so the caller must have set it to the box's colour,
      // as GoToPageDialog does.
      graph::Bar(g, x, y, x + 10, y + graph::TextHeight(g, "H") + 2);
    }
  } while (k != 13 && k != 27);
  if (k == 27 || digits.empty()) return 0;
  // Three digits give at most 999, so the conversion always fits; 007 gives 7.
  return static_cast<std::int16_t>(std::stoi(digits));
}

void GoToPageDialog(Reader& reader, std::uint8_t key, std::int16_t& page) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const ColourScheme& c = reader.colours;
  HidePointer(reader);
  const std::int16_t style = reader.text.currentTextStyle;
  // Selected before the title is measured, because the frame's width follows from the text's width
  // in this style.
  SelectTextStyle(reader, 2);
  graph::SetFillStyle(g, graph::SolidFill, c.fillColour);
  graph::SetLineStyle(g, graph::SolidLn, 0, graph::NormWidth);
  // Half the title's width, so the frame reaches w + 10 to each side of the centre.
  const int w = MarkupTextWidth(reader, GetMessage(reader, kMessageGoToTitle)) / 2;
  DrawFrame3D(reader, s.centreX - w - 10, s.centreY - s.lineHeight - 10, s.centreX + w + 10,
              s.centreY + s.lineHeight + 10, c.lightEdgeColour, c.shadowEdgeColour, 0);
  graph::SetColor(g, TwoColours(c) ? 0 : 11);
  CentreText(reader, GetMessage(reader, kMessageGoToTitle), 0, s.centreY - s.lineHeight - 4,
             s.centreX);
  CentreText(reader, GetMessage(reader, kMessageGoToPrompt), 0, s.centreY, s.centreX);
  graph::MoveTo(g, s.centreX - 12, graph::GetY(g));
  const std::string initial(1, static_cast<char>(key));
  const std::int16_t n = ReadPageNumber(reader, initial);
  SelectTextStyle(reader, style);
  graph::SetColor(g, c.inkColour);
  // Esc and empty input arrive as 0 and fail this test, as does a number past the last page; page
  // then keeps its value.
  if (n >= 1 && n <= reader.directory.lastPage) page = n;
  ResetQuarter(reader);
  ShowPointer(reader);
}

}  // namespace lector
