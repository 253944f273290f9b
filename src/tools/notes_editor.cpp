// NotesEditor: the free-space check, the note read in, the key loop with its blinking cursor,
// and what closing the window keeps of the note.
#include "tools/notes_editor.h"

#include <string>

#include "book/markup_codes.h"
#include "book/messages.h"
#include "book/notes_index_file.h"
#include "reader/keyboard.h"
#include "reader/message_numbers.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/saved_drawing.h"
#include "render/text_styles.h"
#include "tools/note_editing.h"
#include "tools/note_file.h"
#include "tools/notes_editor_screen.h"
#include "tools/notes_free_space.h"
#include "tools/notes_index.h"
#include "tools/notes_io_error.h"
#include "tools/notes_names.h"

namespace lector {

namespace {

constexpr std::int32_t kLowSpace = 1024;
constexpr int kLowSpaceHz = 40, kLowSpaceMs = 500;
constexpr int kRefusedHz = 44, kRefusedMs = 100;
constexpr int kBlinkWaits = 20, kBlinkWaitMs = 10;

void Tone(Reader& reader, int hz, int ms) {
  console::Sound(reader.machine, hz);
  console::Delay(reader.machine, ms);
  console::NoSound(reader.machine);
}

// The free space, with the warning when little is left; the editor opens all the same.
std::int32_t CheckFreeSpace(Reader& reader) {
  const std::int32_t free = NotesFreeSpace(reader);
  if (free < kLowSpace) {
    Tone(reader, kLowSpaceHz, kLowSpaceMs);
    reader.hooks.askKey(reader, std::string(1, static_cast<char>(markup::kYellow)) +
                                    GetMessage(reader, kMessageLowSpace) +
                                    std::string(1, static_cast<char>(markup::kPlain)));
  }
  return free;
}

// One blink phase: the stroke toggled, then 200 ms unless a key is waiting.
void Blink(Reader& reader, const NotesLayout& layout, const NoteEditor& e) {
  ToggleNoteCursor(reader, layout, e.line, e.column);
  for (int i = 0; i < kBlinkWaits && !console::KeyPressed(reader.machine); ++i) {
    WaitPass(reader);
    console::Delay(reader.machine, kBlinkWaitMs);
  }
}

// The keys until F5, Shift-F5 or Esc; a key is taken only while the stroke is off.
NoteExit EditKeys(Reader& reader, const NotesLayout& layout, NoteEditor& e) {
  bool cursorShown = false;
  for (;;) {
    Blink(reader, layout, e);
    cursorShown = !cursorShown;
    if (cursorShown || !console::KeyPressed(reader.machine)) continue;
    const std::uint8_t key = ReadKeyRaw(reader);
    const std::uint8_t scan = key == 0 ? ReadKeyRaw(reader) : 0;
    const NoteKeyResult r = ApplyNoteKey(e, key, scan);
    if (r.redrawLine != 0) DrawNoteLine(reader, layout, e.note, r.redrawLine, r.redrawColumn);
    if (r.exit != NoteExit::none) return r.exit;
  }
}

}  // namespace

void NotesEditor(Reader& reader, int page, int rightX, int topY) {
  if (!NotePageInRange(page)) {
    Tone(reader, kRefusedHz, kRefusedMs);
    return;
  }
  const std::int32_t freeSpace = CheckFreeSpace(reader);
  const std::int16_t style = reader.text.currentTextStyle;
  const SavedDrawing saved(reader.machine.graph);
  HidePointer(reader);

  const std::string noteName = NoteFileName(reader, page);
  NoteEditor e;
  int lastError = NoteFileResult(reader, LoadNotesIndex(reader, NotesIndexName(reader)));
  const bool hadNote = HasNote(reader.notesIndex, page);
  lastError = LoadNote(reader, e.note, page, noteName);
  MarkNote(reader.notesIndex, page, true);

  const NotesLayout layout = MakeNotesLayout(reader, rightX, topY);
  DrawNotesWindow(reader, layout, e.note, freeSpace);
  StartCursor(e);
  const NoteExit exit = EditKeys(reader, layout, e);

  if (exit == NoteExit::erase) {
    e.modified = true;
    MarkNote(reader.notesIndex, page, false);
    e.note = NoteBuffer{};
    lastError = DeleteNote(reader, noteName);
  }
  // Esc keeps nothing of the session, the page's mark included.
  if (exit == NoteExit::close) {
    e.modified = false;
    MarkNote(reader.notesIndex, page, hadNote);
  }
  const bool empty = NoteEmpty(e.note);
  if (!empty && e.modified) lastError = SaveNote(reader, e.note, noteName);
  // An emptied note's file stays on disk, unmarked.
  if (empty) MarkNote(reader.notesIndex, page, false);
  if (e.modified) {
    if (lastError != 0)
      MarkNote(reader.notesIndex, page, false);
    else
      NoteFileResult(reader, SaveNotesIndex(reader, NotesIndexName(reader)));
  }
  SelectTextStyle(reader, style);
  saved.Restore();
  ShowPointer(reader);
}

}  // namespace lector
