// The commands of the colour editor, given by its keys and by clicks on its hot spots.
#pragma once

#include <string>
#include <string_view>

namespace lector {

struct Reader;
struct ColourEditorState;

enum class ColourCommandResult {
  ignored,  // not a command of the editor: nothing to redraw
  done,     // carried out: the value panel is drawn again
  leave,    // Esc
};

// Carries out a command (a key character, or one of the hot spots' own commands).
ColourCommandResult RunColourCommand(Reader& reader, ColourEditorState& editor, int command);

// A text wrapped in the link codes, so that drawing it records a hot spot.
std::string HotSpotText(std::string_view text);

}  // namespace lector
