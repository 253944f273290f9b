// The highlight moves of a selection: SelectNext, SelectPrevious, GridMove and
// SelectEntryUnderPointer. The highlight is drawn with exclusive-or, so drawing it once more
// on the old entry removes it before it is drawn on the new one.
#include "shell/selection.h"

#include "platform/console/scan_codes.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/text_line.h"

namespace lector {

namespace {

// Moves the highlight from the selected entry to entry `to`.
void MoveHighlight(Reader& reader, int to) {
  graph::Graph& g = reader.machine.graph;
  HidePointer(reader);
  graph::SetWriteMode(g, graph::XORPut);
  HighlightLink(reader);
  reader.render.selectedEntry = static_cast<std::int16_t>(to);
  HighlightLink(reader);
  graph::SetWriteMode(g, graph::CopyPut);
  ShowPointer(reader);
}

// A page without entries has nothing to move: the table holds what earlier pages left.
bool HasEntries(const Reader& reader) {
  return reader.render.entryCount >= 1;
}

}  // namespace

void SelectNext(Reader& reader) {
  if (!HasEntries(reader)) return;
  const RenderState& r = reader.render;
  MoveHighlight(reader, r.selectedEntry >= r.entryCount ? 1 : r.selectedEntry + 1);
}

void SelectPrevious(Reader& reader) {
  if (!HasEntries(reader)) return;
  const RenderState& r = reader.render;
  MoveHighlight(reader, r.selectedEntry <= 1 || r.selectedEntry > r.entryCount
                            ? r.entryCount
                            : r.selectedEntry - 1);
}

void GridMove(Reader& reader, int key) {
  if (!HasEntries(reader)) return;
  const int s = reader.render.selectedEntry;
  int to = s;
  if (s < kGridColumnLength)
    to = s + kGridColumnLength;
  else if (s == kGridColumnLength && key == scan::kRight)
    to = kGridPartner;
  else if (s == kGridPartner && key == scan::kLeft)
    to = kGridColumnLength;
  else if (s > kGridColumnLength)
    to = s - kGridColumnLength;
  if (to > reader.render.entryCount) to = s;
  MoveHighlight(reader, to);
}

void SelectEntryUnderPointer(Reader& reader) {
  const int next = reader.render.links.next;
  if (next < 1 || next > reader.render.entryCount) return;
  MoveHighlight(reader, next);
}

}  // namespace lector
