// ReadSearchText: the search prompt and its entry field, with the typing rules of the field. The
// prompt stays on the screen until the caller draws the page again.
#include "book/messages.h"
#include "reader/keyboard.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "render/saved_drawing.h"
#include "render/text_box.h"
#include "render/text_line.h"
#include "tools/find_text.h"

namespace lector {

namespace {

constexpr int kPromptColour = 11;
constexpr int kEchoColour = 14;
constexpr int kEchoLeft = 100;  // the n-th character typed is drawn at kEchoLeft + 8n
constexpr int kEchoTop = 12;
constexpr int kCellWidth = 8;  // of text style 0
constexpr std::uint8_t kBackspace = 8, kEnter = 13, kEsc = 27;

// The character a key gives to the field, or 0 when it gives none. An extended key gives 0 and
// then its scan code, which counts as typed when it is a character.
std::uint8_t TypedCharacter(Reader& reader, std::uint8_t k) {
  if (k == 0) k = ReadKeyRaw(reader);
  return k > 31 ? k : 0;
}

}  // namespace

std::string ReadSearchText(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const ColourScheme& c = reader.colours;
  const SavedDrawing saved(g);
  graph::SetColor(g, kEchoColour);
  graph::SetFillStyle(g, graph::SolidFill, c.fillColour);
  DrawTextBox(reader, GetMessage(reader, kMessageSearchPrompt), 0, s.barHeight, 0,
              EdgeColours(c, kPromptColour), 0, HAnchor::left, VAnchor::top);
  DrawTextBox(reader, " ", reader.text.anchorX, s.barHeight, s.maxX, EdgeColours(c, kPromptColour),
              0, HAnchor::left, VAnchor::top);

  std::string text;
  std::uint8_t k = 0;
  do {
    k = ReadKeyRaw(reader);
    if (k == kBackspace) {
      if (text.empty()) continue;
      const int n = static_cast<int>(text.size());
      graph::Bar(g, kEchoLeft + kCellWidth * n, s.barHeight + 2, kEchoLeft + kCellWidth * (n + 1),
                 reader.text.anchorY - 4);
      text.pop_back();
    } else if (const std::uint8_t ch = TypedCharacter(reader, k);
               ch != 0 && text.size() < kSearchTextLength) {
      text.push_back(static_cast<char>(ch));
      DrawTextLine(reader, kEchoLeft + kCellWidth * static_cast<int>(text.size()), kEchoTop,
                   std::string(1, static_cast<char>(ch)), 0, s.maxX, 0);
    }
  } while (k != kEnter && k != kEsc);
  saved.Restore();
  if (k == kEsc) text.clear();
  return text;
}

}  // namespace lector
