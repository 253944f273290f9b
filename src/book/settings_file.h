// The settings file (named by message 79, in the program directory: the bookmark and the look)
// and the options file (name + ".cfg", the same layout, read to restore the look). Both are 147
// little-endian words: the bookmark, the VGA colour sets 0..2, twenty copies of set 3, three
// copies of paper and ink, the pointer style and the text style.
#pragma once

#include <cstdint>
#include <string_view>

#include "reader/message_numbers.h"

namespace lector {

struct Reader;

constexpr std::size_t kSettingsWords = 147;

// Writes the settings file; returns the DOS error, 0 on success or when the book's name for it
// would leave the program directory (nothing is written then). A failure leaves the old file and
// shows nothing.
int WriteSettings(Reader& reader);
// The name of the options file, without its ".cfg", that "/O" and the O command read.
constexpr std::string_view kOptionsFileName = "15";
// Reads programDirectory + name + ".cfg" into the look; returns the DOS result of the open, and
// changes nothing when it fails. A file too short for the layout ends the run with a run-time
// error. Values out of their range keep the look's value.
int ReadOptions(Reader& reader, std::string_view name);
// The bookmark stored in the settings file; −100 when there is none.
std::int16_t ReadBookmark(Reader& reader);

}  // namespace lector
