// The line renderer and the link table's highlight: DrawTextLine draws one line of markup text
// justified to a width and records its links; HighlightLink and StartLinkSelection show which
// link is selected.
#pragma once

#include <string_view>

namespace lector {

struct Reader;

// The style argument of DrawTextLine for a line of the enlarged view.
constexpr int kEnlargedStyle = 1000;

// Draws text (at most 255 bytes) with its top-left at (x, y) in style (or kEnlargedStyle),
// widening its spaces to fill width characters (no widening for width ≤ 0 or > 500), starting
// with the glyph effect. Colour and style changes made by codes of the line stay in force after
// it, as the next line of the page continues in them.
void DrawTextLine(Reader& reader, int x, int y, std::string_view text, int style, int width,
                  int effect);

// Toggles the highlight of the selected entry of the link table; callers set exclusive-or
// write mode around it, so a second call removes it.
void HighlightLink(Reader& reader);

// Turns the links recorded on the page into the selection: sets the menu mode, counts the
// entries, selects initial (or the first) and highlights it.
void StartLinkSelection(Reader& reader, int initial, int menuMode);

}  // namespace lector
