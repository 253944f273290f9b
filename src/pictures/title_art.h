// The title screen's art: the title pictures, the sprite sheet kept in the picture buffer, and
// the looping animation whose frames are cut out of that sheet.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "pictures/title_sheet.h"

namespace lector {

struct Reader;

// Fills the screen and draws the title pictures: picture 5 centred on two-colour screens,
// pictures 1 and 2 one under the other elsewhere, where the sheet is then loaded and kept. A
// book without pictures 1 to 5 gets the filled screen alone. The title text is not drawn.
void DrawTitleArt(Reader& reader, std::string_view title);

// Cuts frame `frame` of band `band` (frames `width` pixels wide, bands `rows` high) out of the
// sheet into `buffer` in the image layout and puts it at (x, y). A sheet or buffer too short
// for the frame stops the run with a read error.
void PutSpriteFrame(Reader& reader, int x, int y, int frame, int band, int width, int rows,
                    std::vector<std::uint8_t>& buffer, std::span<const std::uint8_t> sheet);

// Shows the frames of the three bands in turn at (x, y), `delayMs` apart, until a key is
// waiting at the end of a cycle; frames are skipped while one is. The key is left waiting.
// Without a kept sheet it returns at once.
void AnimateTitle(Reader& reader, int x, int y, int delayMs);

// Gives back the picture buffer that holds the sheet.
void ReleaseTitleSheet(Reader& reader);

}  // namespace lector
