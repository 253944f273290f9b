// EndOfRun, EndWithoutFarewell and the farewell.
#include "shell/end_of_run.h"

#include <string>

#include "book/messages.h"
#include "book/notes_index_file.h"
#include "book/settings_file.h"
#include "platform/cp437.h"
#include "reader/halt.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "shell/text_screen.h"
#include "tools/notes_names.h"

namespace lector {

// The screen has no room left for a message, so a file that could not be saved is named in the
// report the program ends with.
std::string WriteReaderFiles(Reader& reader) {
  // Ends a run: the settings and the notes index are written, and the text of what failed travels
  // to Halt as its report. EndOfRun also puts the text screen back and writes the farewell between
  // saving and halting, while EndWithoutFarewell goes straight from one to the other. Both files
  // are tried even when the first fails, and the two failures are then joined with "; ".
  std::string report;
  const auto note = [&](int error, const std::string& what) {
    if (error == 0) return;
    if (!report.empty()) report += "; ";
    report += what + " could not be saved (DOS error " + std::to_string(error) + ")";
  };
  note(WriteSettings(reader),
       "the settings file " +
           Cp437ToUtf8(reader.state.programDirectory + GetMessage(reader, kMessageSettingsFile)));
  const std::string index = NotesIndexName(reader);
  note(SaveNotesIndex(reader, index), "the notes index " + Cp437ToUtf8(index));
  return report;
}

namespace {

// The signed result lets the centring sums go below zero for a long text; with the unsigned size
// they would wrap to a huge column.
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
    // Half the length is taken from the middle column, so a text of 10 characters starts at column
    // 15.
    console::GotoXY(m.console, 20 - Length(m28) / 2, 1);
    console::WriteLn(m, m28);
    // EndOfRun clears row 1 alone, so row 2 is cleared here before the second line goes over the
    // old screen text.
    console::ClrEol(m.console);
    console::GotoXY(m.console, 20 - Length(m29 + title + " ") / 2, 2);
    console::WriteLn(m, m29 + title + "!");
  } else {
    // The added space stands for the one written between the two messages, so a joined length of
    // 60 starts at column 10.
    console::GotoXY(m.console, 40 - Length(m28 + m29 + title + " ") / 2, 1);
    console::WriteLn(m, m28 + " " + m29 + title + "!");
  }
  console::WriteLn(m);
}

void EndOfRun(Reader& reader) {
  Machine& m = reader.machine;
  reader.state.leaveRequested = true;
  const std::string report = WriteReaderFiles(reader);
  ReturnToStartTextMode(reader);
  RestoreTextScreen(reader);
  console::TextBackground(m.console, 3);
  console::TextColor(m.console, 15);
  console::GotoXY(m.console, 1, 1);
  console::ClrEol(m.console);
  WriteFarewell(reader);
  // The farewell's colours must not stay in force for text written after it, so the starting
  // attribute comes back first.
  m.console.textAttr = reader.state.startTextAttr;
  console::GotoXY(m.console, 1, reader.state.startCursorRow - 2);
  Halt(0, report);
}

void EndWithoutFarewell(Reader& reader) {
  Halt(0, WriteReaderFiles(reader));
}

}  // namespace lector
