// The link table: links opened and closed while a line is drawn, the highlight of the selected
// entry and the start of a selection.
#include <algorithm>

#include "book/markup_codes.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/line_state.h"
#include "render/text_line.h"

namespace lector {
namespace {

std::size_t EntryIndex(int i) {
  return static_cast<std::size_t>(std::clamp(i, 1, kLinkTableSize));
}

// The first place from p on that holds no highlight code: a search hit marked in a link's
// number puts those codes among its sign and digits, which are read as if they were not there
// (the codes stay, so the hit is still shown).
std::size_t PastHighlight(const LineState& line, std::size_t p) {
  while (p < line.text.size() && markup::IsHighlightCode(line.At(p))) ++p;
  return p;
}

bool IsDigit(std::uint8_t b) {
  return b >= '0' && b <= '9';
}

}  // namespace

void OpenLink(Reader& reader, LineState& line) {
  graph::Graph& g = reader.machine.graph;
  LinkTable& links = reader.render.links;
  const std::size_t i = EntryIndex(links.next);
  const int px = graph::GetX(g), py = graph::GetY(g);
  const int lift = line.style == 2 || line.style == 12 ? 2 : 0;
  links.left[i] = static_cast<std::int16_t>(px);
  links.top[i] = static_cast<std::int16_t>(py + line.metrics.baseline + lift);
  links.bottom[i] = static_cast<std::int16_t>(py + reader.screen.lineHeight + 2);
  line.linkOpen = true;

  // The number follows, after a "-" for a negative one. The minus and the first digit after it
  // are blanked; the digits of a positive number stay in the line as text.
  std::size_t p = PastHighlight(line, line.position + 1);
  const bool negative = line.At(p) == '-';
  if (negative) {
    line.Set(p, ' ');
    p = PastHighlight(line, p + 1);
  }
  if (line.At(p) < '1' || line.At(p) > '9') return;
  std::uint16_t number = 0;
  for (std::size_t d = p; IsDigit(line.At(d)); d = PastHighlight(line, d + 1))
    number = static_cast<std::uint16_t>(number * 10 + (line.At(d) - '0'));
  const auto value = static_cast<std::int16_t>(number);
  links.target[i] = static_cast<std::int16_t>(negative ? -value : value);
  if (negative) line.Set(p, ' ');
}

void CloseLink(Reader& reader, LineState& line) {
  LinkTable& links = reader.render.links;
  links.right[EntryIndex(links.next)] =
      static_cast<std::int16_t>(graph::GetX(reader.machine.graph));
  line.linkOpen = false;
  // Entry 45 is the last: every later link of the page overwrites it.
  if (links.next < kLinkTableSize) ++links.next;
}

void HighlightLink(Reader& reader) {
  const int i = reader.render.selectedEntry;
  if (i < 1 || i > kLinkTableSize) return;
  graph::Graph& g = reader.machine.graph;
  const LinkTable& links = reader.render.links;
  const auto e = static_cast<std::size_t>(i);
  const int colour = graph::GetColor(g);
  // Exclusive-or in colour 8 turns the intensity bit of the entry's box; a two-colour screen
  // has no such bit, and colour 1 inverts the box there.
  graph::SetColor(g, TwoColours(reader.colours) ? 1 : 8);
  for (int y = links.top[e]; y <= links.bottom[e]; ++y)
    graph::Line(g, links.left[e] - 3, y, links.right[e] + 2, y);
  graph::SetColor(g, colour);
}

void StartLinkSelection(Reader& reader, int initial, int menuMode) {
  RenderState& r = reader.render;
  reader.state.menuMode = static_cast<std::uint16_t>(menuMode);
  r.links.next = static_cast<std::int16_t>(r.links.next - 1);
  r.entryCount = r.links.next;
  r.selectedEntry =
      static_cast<std::int16_t>(initial >= 1 && initial <= r.entryCount ? initial : 1);
  // A page without links has nothing to highlight: entry 1 holds what an earlier page left.
  if (r.entryCount < 1) return;
  graph::Graph& g = reader.machine.graph;
  HidePointer(reader);
  graph::SetWriteMode(g, graph::XORPut);
  HighlightLink(reader);
  graph::SetWriteMode(g, graph::CopyPut);
  ShowPointer(reader);
}

}  // namespace lector
