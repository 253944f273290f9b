// The book file: OpenBookFile with its retry question, the loading indicator BusyClock, and the
// reading of the directory from the book file's last bytes.
#include <algorithm>
#include <array>
#include <filesystem>

#include "book/book_directory.h"
#include "book/chapter.h"
#include "book/retry_question.h"
#include "platform/cp437.h"
#include "reader/halt.h"
#include "reader/reader.h"

namespace lector {

// Opens the book file and reads its directory, with the user deciding whether a failed opening is
// tried again. LoadBookDirectory drives it: OpenBookFile leaves `reader.bookFile` open or ends the
// run, then the file's last bytes are read, the file is closed and the bytes go to ReadDirectory.
// The texts and the answer of the retry question are also used when a chapter file does not open.
// BusyClock draws an indicator that a second identical call takes away.
std::string RetryQuestionText(const Reader& reader, RetryQuestion which) {
  const ProtectedTexts& t = reader.protectedTexts;
  return t[ProtectedText::retryOpening] + t[ProtectedText::retryWhich] + t[ProtectedText::retryOf] +
         t[which == RetryQuestion::chapterFile ? ProtectedText::retryChapter
                                               : ProtectedText::retryBookFile] +
         t[ProtectedText::retryAnswer];
}

// Adds the full host path when the DOS name could be resolved, so the user sees where the file was
// looked for.
std::string CannotOpenReport(const Reader& reader, std::string_view dosName) {
  const dos::ResolvedName resolved = dos::ResolveDosName(reader.machine.dos, dosName);
  std::string report = "cannot open " + Cp437ToUtf8(dosName);
  std::error_code ec;
  if (resolved.error == 0)
    report += " (" + std::filesystem::absolute(resolved.host, ec).lexically_normal().string() + ")";
  return report;
}

bool RetryWanted(Reader& reader, RetryQuestion which) {
  // Without a question bar nobody can answer: that declines.
  if (!reader.hooks.askKey) return false;
  const std::uint8_t answer = reader.hooks.askKey(reader, RetryQuestionText(reader, which));
  // Any key other than S, in either case, declines.
  return answer == 'S' || answer == 's';
}

// Returns with the file open; the other way out is Halt, after a declined retry.
void OpenBookFile(Reader& reader, std::string_view name) {
  Machine& m = reader.machine;
  const std::string dosName = reader.state.programDirectory + std::string(name);
  for (;;) {
    dos::Assign(reader.bookFile, dosName);
    // A record size of 1 makes later sizes, positions and counts plain bytes.
    dos::Reset(m, reader.bookFile, 1);
    if (dos::IOResult(m.dos) == 0) return;
    BusyClock(reader, reader.screen.centreX - 8, reader.screen.centreY - 8);
    if (!RetryWanted(reader, RetryQuestion::bookFile)) {
      // Back to text mode first, then the colours, then the clearing, because ClrScr fills the
      // screen with the colours in force.
      graph::RestoreCrtMode(m.graph);
      console::TextBackground(m.console, 0);
      console::TextColor(m.console, 7);
      console::ClrScr(m.console);
      Halt(10, CannotOpenReport(reader, dosName));
    }
  }
}

// Does nothing without active graphics. The box spans 16 pixels each way, which is why callers
// pass the centre minus 8. Colour, write mode and line style are saved and put back, so a caller's
// own drawing is not left in XOR.
void BusyClock(Reader& reader, int x, int y) {
  graph::Graph& g = reader.machine.graph;
  if (!g.active) return;
  const int colour = graph::GetColor(g);
  const int writeMode = g.writeMode;
  const graph::LineSettings line = g.line;
  graph::SetWriteMode(g, graph::XORPut);
  graph::SetLineStyle(g, graph::SolidLn, 0, graph::NormWidth);
  graph::SetColor(g, reader.colours.colourClass);
  graph::Rectangle(g, x, y, x + 16, y + 16);
  graph::Line(g, x + 4, y + 8, x + 8, y + 8);
  graph::Line(g, x + 8, y + 3, x + 8, y + 8);
  graph::SetWriteMode(g, writeMode);
  graph::SetLineStyle(g, line.style, line.pattern, line.thickness);
  graph::SetColor(g, colour);
}

void LoadBookDirectory(Reader& reader) {
  Machine& m = reader.machine;
  dos::File& f = reader.bookFile;
  OpenBookFile(reader, kBookFileName);
  const std::int64_t size = dos::FileSize(m, f);
  // A file of 1500 bytes would give −500; the 0 makes the read start at the file's beginning.
  dos::Seek(m, f, std::max<std::int64_t>(0, size - kDirectoryBytes));
  std::array<std::uint8_t, kDirectoryBytes> buffer{};
  std::size_t read = 0;
  dos::BlockRead(m, f, buffer, buffer.size(), &read);
  dos::Close(m, f);
  // One check for all the file operations above, made before the parsing so that a failed read is
  // not reported as a bad directory.
  if (const int error = dos::IOResult(m.dos); error != 0) {
    RunError(error, "reading the directory of the book file");
  }
  // Passes just the bytes read: ReadDirectory looks for the length word at the very end, where a
  // short file would otherwise leave zeros of the buffer.
  ReadDirectory(reader, std::span<const std::uint8_t>(buffer).first(read));
}

}  // namespace lector
