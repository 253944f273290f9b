// The style and effect switch of codes 27 and 28 inside a line.
#include <optional>

#include "book/markup_codes.h"
#include "reader/reader.h"
#include "render/decorations.h"
#include "render/line_state.h"

namespace lector {
namespace {

// The text style a selector names: "0".."8", "a".."f" (10..15) and "E" (11).
std::optional<int> NamedStyle(std::uint8_t selector) {
  if (selector >= '0' && selector <= '8') return selector - '0';
  if (selector >= 'a' && selector <= 'f') return selector - 'a' + 10;
  if (selector == 'E') return 11;
  // No value means the selector names no style; SwitchLineStyle then tries its other selectors.
  return std::nullopt;
}

// Takes the style back from the reader after selecting it, so the line holds the style in force,
// whatever number was asked for.
void Select(Reader& reader, LineState& line, int style, int size) {
  SelectTextStyle(reader, style, graph::HorizDir, size);
  line.style = reader.text.currentTextStyle;
}

}  // namespace

void SwitchLineStyle(Reader& reader, LineState& line) {
  if (line.position + 1 >= line.text.size()) return;
  graph::Graph& g = reader.machine.graph;
  // The position moves onto the selector before the enlarged view can return, so the selector is
  // consumed even where the switch is left out.
  const std::uint8_t selector = line.At(++line.position);
  line.Set(line.position, 0);
  if (EnlargedTwoColumns(reader)) return;
  const bool twoColours = TwoColours(reader.colours);
  if (const std::optional<int> style = NamedStyle(selector)) {
    // Kept before Select replaces it, for selector "x" to return to: from style 0, "3" sets 3 and
    // "x" goes back to 0.
    line.previousStyle = line.style;
    // Selected inside a line, the triplex style is drawn at size 1.
    Select(reader, line, *style, *style == 1 ? 1 : graph::UserCharSize);
  } else if (selector == '9') {
    Select(reader, line, ShortScreen(reader.screen) ? 0 : 7, graph::UserCharSize);
    line.previousStyle = line.style;
  } else if (selector == 'n' || selector == 'F') {
    Select(reader, line, reader.render.pageStyle, graph::UserCharSize);
  } else if (selector == 'x') {
    Select(reader, line, line.previousStyle, graph::UserCharSize);
  } else if (selector == 'g' || selector == 'w') {
    // On a colour screen these two are consumed without effect.
    if (twoColours) graph::SetColor(g, selector == 'g' ? 0 : 1);
  } else if (selector >= markup::kFirstEffectSelector && selector <= markup::kLastEffectSelector) {
    line.effect = selector;
  } else if (selector == markup::kNoEffectSelector) {
    line.effect = 0;
  } else if (selector >= markup::kFirstBoxSelector && selector <= markup::kLastBoxSelector) {
    DrawBoxChar(reader, graph::GetX(g), graph::GetY(g) + line.metrics.baseline, selector);
  }
  // Baseline and advance belong to the style, and DrawLineCharacter places the next character by
  // them, so they are taken anew after a switch.
  line.metrics = StyleMetrics(reader, line.style);
}

}  // namespace lector
