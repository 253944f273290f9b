// EndOfRun, EndWithoutFarewell and the farewell.
#include "shell/end_of_run.h"

#include <string>

#include "book/messages.h"
#include "book/notes_index_file.h"
#include "book/settings_file.h"
#include "reader/halt.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "shell/text_screen.h"
#include "tools/notes_names.h"

namespace lector {

namespace {

void WriteReaderFiles(Reader& reader) {
  WriteSettings(reader);
  SaveNotesIndex(reader, NotesIndexName(reader));
}

int Length(const std::string& s) {
  return static_cast<int>(s.size());
}

}  // namespace

void WriteFarewell(Reader& reader) {
  Machine& m = reader.machine;
  const std::string m28 = GetMessage(reader, kMessageFarewellFirst),
                    m29 = GetMessage(reader, kMessageFarewellSecond);
  const std::string title =
      GetMessage(reader, kMessageBookTitle) + GetMessage(reader, kMessageTitleEnd);
  if (reader.state.startTextMode == console::BW40 || reader.state.startTextMode == console::CO40) {
    console::GotoXY(m.console, 20 - Length(m28) / 2, 1);
    console::WriteLn(m, m28);
    console::ClrEol(m.console);
    console::GotoXY(m.console, 20 - Length(m29 + title + " ") / 2, 2);
    console::WriteLn(m, m29 + title + "!");
  } else {
    console::GotoXY(m.console, 40 - Length(m28 + m29 + title + " ") / 2, 1);
    console::WriteLn(m, m28 + " " + m29 + title + "!");
  }
  console::WriteLn(m);
}

void EndOfRun(Reader& reader) {
  Machine& m = reader.machine;
  reader.state.leaveRequested = true;
  WriteReaderFiles(reader);
  ReturnToStartTextMode(reader);
  RestoreTextScreen(reader);
  console::TextBackground(m.console, 3);
  console::TextColor(m.console, 15);
  console::GotoXY(m.console, 1, 1);
  console::ClrEol(m.console);
  WriteFarewell(reader);
  m.console.textAttr = reader.state.startTextAttr;
  console::GotoXY(m.console, 1, reader.state.startCursorRow - 2);
  Halt(0);
}

void EndWithoutFarewell(Reader& reader) {
  WriteReaderFiles(reader);
  Halt(0);
}

}  // namespace lector
