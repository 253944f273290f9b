// DrawColourValues: the editor's panel of the current set's levels.
#include <string>

#include "book/messages.h"
#include "pictures/colour_editor.h"
#include "pictures/colour_editor_commands.h"
#include "pictures/shapes.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/text_box.h"
#include "render/text_line.h"

namespace lector {
namespace {

// Draws one row for the text slot and one for the page slot of the current colour set: three boxed
// levels, an arrow, a label and the letters R, G, B. The levels are read straight from
// reader.colourSets, so a redraw shows whatever a command has just changed. The editor state only
// decides which row is highlighted. The first drawing also records the two row labels as hot
// spots.
constexpr int kSelectedColour = 14;
constexpr int kOtherColour = 15;
constexpr int kArrowShape = 6;
constexpr int kArrowX = 255;
constexpr int kLabelX = 190;
constexpr int kColumnStep = 78;  // column j (4, 5, 6 for R, G, B) starts at 78j
constexpr int kRowStep = 32;     // row i (1 text slot, 2 page slot) starts at 32i
constexpr std::array<int, 3> kLetterX{301, 379, 457};

// The level right-aligned in three characters.
std::string ThreeWide(int level) {
  std::string digits = std::to_string(level);
  // Pads 7 to two spaces and "7"; the size test keeps the unsigned subtraction from wrapping when
  // a number has more than three digits.
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits;
}

}  // namespace

void DrawColourValues(Reader& reader, const ColourEditorState& editor, bool first) {
  graph::Graph& g = reader.machine.graph;
  const VgaColourSets& sets = reader.colourSets;
  // The remainder keeps the index inside the table, so with four sets a number of 5 would read set
  // 1.
  const std::size_t set = reader.pageScreen.colourSet % sets.red.size();
  const graph::TextSettings justify = graph::GetTextSettings(g);
  for (int i = 1; i <= 2; ++i) {
    const auto slot = static_cast<std::size_t>(i - 1);
    const bool selected = editor.selectedSlot == i - 1;
    const int colour = selected ? kSelectedColour : kOtherColour;
    const int y = kRowStep * i;
    const std::array<int, 3> levels{sets.red[set][slot], sets.green[set][slot],
                                    sets.blue[set][slot]};
    graph::SetFillStyle(g, graph::SolidFill, reader.colours.fillColour);
    for (int j = 4; j <= 6; ++j) {
      const int x = kColumnStep * j;
      graph::SetColor(g, colour);
      FilledBox(reader, x, y + 6, x + 22, y + 23);
      graph::SetTextJustify(g, graph::CenterText, graph::CenterText);
      graph::OutTextXY(g, x + 11, y + 11, ThreeWide(levels[static_cast<std::size_t>(j - 4)]));
      // The centring is undone after each box, so the label and letters below are drawn with the
      // caller's justification.
      graph::SetTextJustify(g, justify.horiz, justify.vert);
    }
    // The arrows stand at 35 and 66, the labels beside them.
    const int arrowY = i == 1 ? 35 : 66;
    DrawShape(reader, kArrowX, arrowY, kArrowShape, 6.0, 6.2, graph::SolidFill, selected ? 12 : 3,
              selected ? 9 : 3, 0);
    const std::string label = GetMessage(reader, i == 1 ? kMessageTextRow : kMessagePageRow);
    graph::SetColor(g, colour);
    // Only the first drawing wraps the label; wrapping it on a redraw would record the same hot
    // spot again and shift the numbering the click table relies on.
    CentreText(reader, first ? HotSpotText(label) : label, 0, arrowY, kLabelX);
    graph::SetColor(g, kOtherColour);
    for (std::size_t c = 0; c < kLetterX.size(); ++c)
      DrawTextLine(reader, kLetterX[c], y + 6, std::string(1, "RGB"[c]), 0, 0, 0);
  }
}

}  // namespace lector
