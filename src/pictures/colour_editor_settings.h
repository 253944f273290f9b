// The colour editor's short form of the settings file: the bookmark, the current colour set's
// text slot and page slot (R, G, B each), the pointer style and the text style, nine words in
// all. The long form written at the end of every run starts with the bookmark and set 0, so
// loading it gives the current set the colours of set 0.
#pragma once

#include <cstddef>

namespace lector {

struct Reader;

// The words the editor writes, and the leading ones it reads back.
constexpr std::size_t kColourSettingsWords = 9;
constexpr std::size_t kColourSettingsReadWords = 7;

// S: replaces the settings file with the short form, holding textStyle as the text style (the
// pages' style, not the one the editor draws in). Returns the DOS error, 0 on success; on an
// error the old file stays.
int SaveColourSettings(Reader& reader, int textStyle);

// L: reads the bookmark and the current set from the settings file. Returns the DOS error of
// the open, 0 on success, and changes nothing when it fails. A file too short for the seven
// words ends the run with a run-time error; a level beyond 0..63 keeps the level it would
// replace.
int LoadColourSettings(Reader& reader);

}  // namespace lector
