// The sound menu's screen: the sixteen device lines, the box of the sampling rate and the help
// texts around them.
#pragma once

#include <string_view>

namespace lector {
struct Reader;
}

namespace lector::music {

// Clears the whole screen to the menu's framed background and draws every device line (in
// colour, grey when its hardware was not found, struck through on two-colour screens), the rate
// box showing the current sampling rate and the help texts. Leaves text style 0 and the colour
// of the rate box's text in force.
void DrawSoundMenu(Reader& reader);

// Draws the rate box again with the text, over the fill in force.
void DrawRateBox(Reader& reader, std::string_view text);

}  // namespace lector::music
