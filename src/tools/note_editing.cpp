// ApplyNoteKey: the keys of the notes editor.
#include "tools/note_editing.h"
#include "platform/console/scan_codes.h"

#include <algorithm>

namespace lector {

namespace {

constexpr std::uint8_t kFirstTypable = 32, kLastTypable = 175;
constexpr int kTabFills = 3;
constexpr int kTabRoom = 62;  // Tab works while the line is shorter than this

int Length(const NoteEditor& e) {
  return LineLength(e.note, e.line);
}

// The cursor after the last character of the line (column 1 on a blank line).
void ToLineEnd(NoteEditor& e) {
  e.column = Length(e) + 1;
}

bool Blank(const NoteEditor& e, int column) {
  return NoteAt(e.note, e.line, column) == kNoteBlank;
}

// A character at the cursor: appended at the line end (a space there is kept as 219), inserted
// elsewhere when the line's last cell is free; the cursor moves right in every case.
void Type(NoteEditor& e, std::uint8_t ch) {
  if (e.column == Length(e) + 1)
    NoteAt(e.note, e.line, e.column) = ch == kNoteBlank ? kTypedSpace : ch;
  else if (NoteAt(e.note, e.line, kNoteColumns) == kNoteBlank)
    InsertInLine(e.note, e.line, e.column, ch);
  ++e.column;
}

// Three fills, each inserted at the cursor, the cursor then going to the line end: blanks that
// count as text at column 1, spaces elsewhere (kept like a typed space at the line end, so that a
// Tab after the text moves on).
void Tab(NoteEditor& e) {
  const std::uint8_t fill = e.column == 1 ? kTabBlank : kNoteBlank;
  for (int i = 0; i < kTabFills; ++i) {
    if (e.column == Length(e) + 1)
      NoteAt(e.note, e.line, e.column) = fill == kNoteBlank ? kTypedSpace : fill;
    else
      InsertInLine(e.note, e.line, e.column, fill);
    ToLineEnd(e);
  }
}

NoteKeyResult Redraw(const NoteEditor& e, int fromColumn) {
  return {NoteExit::none, e.line, std::max(1, fromColumn)};
}

NoteKeyResult ExtendedKey(NoteEditor& e, std::uint8_t scan) {
  const int n = Length(e);
  switch (scan) {
    case scan::kF5:
      return {NoteExit::save};
    case scan::kShiftF5:
      return {NoteExit::erase};
    case scan::kDel:
      if (e.column <= kNoteColumns) RemoveFromLine(e.note, e.line, e.column);
      return Redraw(e, e.column);
    case scan::kLeft:
      e.column = std::max(1, e.column - 1);
      break;
    case scan::kRight:
      e.column = std::min(n + 1, e.column + 1);
      break;
    case scan::kHome:
      e.column = 1;
      break;
    case scan::kEnd:
      e.column = n + 1;
      break;
    case scan::kUp:
      if (e.line > 1) --e.line;
      ToLineEnd(e);
      break;
    case scan::kDown:
      if (e.line < kNoteLines) {
        ++e.line;
        ToLineEnd(e);
      }
      break;
    case scan::kCtrlLeft:
      e.column = std::max(1, e.column - 1);
      while (e.column > 1 && !Blank(e, e.column)) --e.column;
      break;
    case scan::kCtrlRight:
      e.column = std::min(n + 1, e.column + 1);
      while (e.column < n + 1 && !Blank(e, e.column)) ++e.column;
      break;
    case scan::kCtrlHome:
      e.line = 1;
      e.column = 1;
      break;
    case scan::kCtrlEnd:
      StartCursor(e);
      break;
    default:
      break;
  }
  return {};
}

}  // namespace

void StartCursor(NoteEditor& editor) {
  editor.line = 1;
  for (int l = kNoteLines; l >= 1; --l)
    if (LineLength(editor.note, l) != 0) {
      editor.line = l;
      break;
    }
  ToLineEnd(editor);
}

NoteKeyResult ApplyNoteKey(NoteEditor& e, std::uint8_t key, std::uint8_t scan) {
  const bool typable = key >= kFirstTypable && key <= kLastTypable;
  if (key != 0 && key != keys::kBackspace && key != keys::kTab && key != keys::kEnter &&
      key != keys::kCtrlY && key != keys::kEsc && !typable)
    return {};
  if (key == keys::kEsc) return {NoteExit::close};
  if (key == 0) {
    // Only the extended keys that change the note mark it as changed.
    if (scan == scan::kDel || scan == scan::kShiftF5) e.modified = true;
    return ExtendedKey(e, scan);
  }
  e.modified = true;
  if (typable) {
    if (e.column > kNoteColumns) return {};
    const int from = e.column;
    Type(e, key);
    return Redraw(e, from);
  }
  switch (key) {
    case keys::kBackspace:
      if (e.column > 1) {
        --e.column;
        RemoveFromLine(e.note, e.line, e.column);
        return Redraw(e, e.column);
      }
      if (e.line > 1) {
        --e.line;
        ToLineEnd(e);
      }
      return {};
    case keys::kEnter:
      if (e.line < kNoteLines) {
        ++e.line;
        ToLineEnd(e);
      }
      return {};
    case keys::kTab: {
      if (Length(e) >= kTabRoom) return {};
      const int from = e.column;
      Tab(e);
      return Redraw(e, from);
    }
    case keys::kCtrlY:
      BlankLine(e.note, e.line);
      e.column = 1;
      return Redraw(e, 1);
    default:
      return {};
  }
}

}  // namespace lector
