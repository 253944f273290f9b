// AddReaderStateFields and the fields kept after the run.
#include "shell/reader_state_fields.h"

#include <string>

#include "platform/cp437.h"
#include "reader/reader.h"

namespace lector {

// Lists the reader's state as named values, from page and menu to sound and search. Single values
// are added directly, while the links, the history and the toolbar bounds are built as JSON text
// and added raw. ReaderStateFieldsInstalled hooks this into the machine: while it lives, each
// request reads the reader afresh, and its destructor swaps in a copy of the last values. The
// reader must outlive that object.
void AddReaderStateFields(const Reader& reader, StateFields& f) {
  const ReaderState& s = reader.state;
  const RenderState& r = reader.render;
  AddInt(f, "currentPage", s.currentPage);
  AddInt(f, "lastPage", reader.directory.lastPage);
  AddInt(f, "loadedChapter", s.loadedChapter);
  AddInt(f, "menuMode", s.menuMode);
  AddInt(f, "entryCount", r.entryCount);
  AddInt(f, "selectedEntry", r.selectedEntry);
  std::string links = "[";
  // Entries count from 1, and the second bound keeps the loop within the table if entryCount is
  // larger; no entries give [].
  for (int i = 1; i <= r.entryCount && i <= kLinkTableSize; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (i > 1) links += ", ";
    links += "{\"left\": " + std::to_string(r.links.left[k]) +
             ", \"right\": " + std::to_string(r.links.right[k]) +
             ", \"top\": " + std::to_string(r.links.top[k]) +
             ", \"bottom\": " + std::to_string(r.links.bottom[k]) +
             ", \"target\": " + std::to_string(r.links.target[k]) + "}";
  }
  AddRaw(f, "links", links + "]");
  AddInt(f, "bookmarkPage", s.bookmarkPage);
  AddInt(f, "historyDepth", s.historyDepth);
  std::string history = "[";
  // historyDepth is one past the last entry listed: a depth of 3 writes slots 1 and 2, a depth of
  // 1 gives [].
  for (int i = 1; i < s.historyDepth && i <= kHistorySize; ++i) {
    if (i > 1) history += ", ";
    history += std::to_string(reader.shell.historyStack[static_cast<std::size_t>(i)]);
  }
  AddRaw(f, "history", history + "]");
  AddBool(f, "focusMode", r.focusMode);
  AddInt(f, "focusColumn", r.focusColumn);
  AddInt(f, "focusLine", r.focusLine);
  AddBool(f, "twoColumnPage", r.twoColumnPage);
  AddBool(f, "pageInterrupted", r.pageInterrupted);
  AddInt(f, "currentTextStyle", reader.text.currentTextStyle);
  AddInt(f, "paperColour", reader.colours.paperColour);
  AddInt(f, "inkColour", reader.colours.inkColour);
  AddInt(f, "pointerStyle", reader.colours.pointerStyle);
  AddBool(f, "pointerShown", reader.pointer.present && reader.pointer.shown == kPointerShown);
  AddInt(f, "pointerX", reader.pointer.x);
  AddInt(f, "pointerY", reader.pointer.y);
  AddInt(f, "toolbarDrawnState", reader.shell.toolbarDrawnState);
  std::string bounds = "[";
  // Slot 0 is left out, as in the lists above.
  for (std::size_t i = 1; i < reader.shell.toolbarBounds.size(); ++i)
    bounds += (i > 1 ? ", " : "") + std::to_string(reader.shell.toolbarBounds[i]);
  AddRaw(f, "toolbarBounds", bounds + "]");
  AddInt(f, "textTop", r.textTop);
  AddInt(f, "lineHeight", reader.screen.lineHeight);
  AddBool(f, "leaveRequested", s.leaveRequested);
  AddInt(f, "idleSeconds", s.idleSeconds);
  // The name is held in code page 437, so it is converted to UTF-8 for the state.
  AddString(f, "notesDirectory", Cp437ToUtf8(s.notesDirectory));
  AddInt(f, "clockPollsPerSecond", reader.pageScreen.clockPollsPerSecond);
  AddInt(f, "soundDevice", reader.music.soundDevice);
  AddInt(f, "sampleRate", reader.music.sampleRate);
  AddInt(f, "currentModule", reader.music.currentModule);
  AddInt(f, "searchHitOffset", reader.search.searchHitOffset);
  AddInt(f, "searchHighlightLength", reader.search.searchHighlightLength);
  AddString(f, "lastSearchText", Cp437ToUtf8(reader.search.lastSearchText));
}

ReaderStateFieldsInstalled::ReaderStateFieldsInstalled(Reader& reader) : reader_(reader) {
  // The capture refers to the reader itself, not to this object, and the values are read only when
  // the state is asked for.
  reader_.machine.readerState = [&r = reader_](StateFields& f) { AddReaderStateFields(r, f); };
}

ReaderStateFieldsInstalled::~ReaderStateFieldsInstalled() {
  StateFields kept;
  AddReaderStateFields(reader_, kept);
  // The function owns its copy of the fields, so it can still be called once the reader is gone;
  // they go after those already in f.
  reader_.machine.readerState = [kept](StateFields& f) {
    f.members.insert(f.members.end(), kept.members.begin(), kept.members.end());
  };
}

}  // namespace lector
