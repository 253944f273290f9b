// ExitHandler and HexWord.
#include "shell/exit_handler.h"

#include "book/messages.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "shell/text_screen.h"

namespace lector {

namespace {

// Leaves the machine in a fit state on the way out, along one of three paths. A run-time error
// gets a report on a cleared text screen, another non-zero exit code gets the start screen back,
// and exit code 0 leaves the screen alone, since EndOfRun has already restored it. The paths join
// to close graphics and store the exit code.
constexpr int kHeapOverflow = 203;

}  // namespace

std::string HexWord(std::uint16_t value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out(4, '0');
  // Fills from the right, lowest four bits first, so 0x1A2F sets F, 2, A, 1 and small values keep
  // their leading zeros.
  for (int i = 3; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    value = static_cast<std::uint16_t>(value >> 4);
  }
  return out;
}

void ExitHandler(Reader& reader, int exitCode, bool runTimeError, std::uint32_t errorAddress,
                 std::string_view reason) {
  Machine& m = reader.machine;
  const ProtectedTexts& t = reader.protectedTexts;
  if (runTimeError) {
    graph::RestoreCrtMode(m.graph);
    m.console.textAttr = reader.state.startTextAttr;
    console::ClrScr(m.console);
    for (int i = 0; i < 5; ++i) console::WriteLn(m);
    // The high word goes before the colon and the low word after: 0x12340056 prints as 1234:0056.
    console::WriteLn(m, t[ProtectedText::errorLabel] + std::to_string(exitCode) + " en " +
                            HexWord(static_cast<std::uint16_t>(errorAddress >> 16)) + ":" +
                            HexWord(static_cast<std::uint16_t>(errorAddress & 0xFFFF)));
    if (!reason.empty()) console::WriteLn(m, reason);
    if (exitCode == kHeapOverflow) {
      console::WriteLn(m);
      console::WriteLn(m, GetMessage(reader, kMessageHeapAdvice));
    }
    console::WriteLn(m);
    console::WriteLn(m, t[ProtectedText::errorAdvice1]);
    console::WriteLn(m);
    console::WriteLn(m, t[ProtectedText::errorAdvice2]);
    console::WriteLn(m, t[ProtectedText::errorAdvice3]);
    console::WriteLn(m);
  } else if (exitCode != 0) {
    ReturnToStartTextMode(reader);
    RestoreTextScreen(reader);
    m.console.textAttr = reader.state.startTextAttr;
    console::GotoXY(m.console, 1, reader.state.startCursorRow - 1);
  }
  graph::CloseGraph(m.graph);
  m.dos.exitCode = exitCode;
}

}  // namespace lector
