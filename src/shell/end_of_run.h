// The two ends of a run that keep the reader's files: the normal end with the farewell, and the
// end from the DOS screen (or from the host closing the window) without it.
#pragma once

#include <string>

namespace lector {

struct Reader;

// Writes the settings file and the notes index, returns to the text screen as it was at start,
// writes the farewell and halts with exit code 0. A file that could not be saved shows nothing on
// the screen; the halt's report names it.
[[noreturn]] void EndOfRun(Reader& reader);
// Writes the settings file and the notes index and halts with exit code 0, leaving the screen as
// it is; the halt's report names a file that could not be saved.
[[noreturn]] void EndWithoutFarewell(Reader& reader);
// Writes the settings file and the notes index; returns what could not be saved, empty when both
// were, as the ends' report names it. The previous copy of a file not saved stays as it was.
std::string WriteReaderFiles(Reader& reader);
// The farewell lines, for 40 or 80 columns as the start text mode had.
void WriteFarewell(Reader& reader);

}  // namespace lector
