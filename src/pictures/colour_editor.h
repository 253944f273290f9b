// The VGA colour editor of the F command: a window over the page in which the keys and the
// mouse change the current VGA colour set, each change shown at once through the DAC, and the
// panel of the set's values that it keeps up to date.
#pragma once

namespace lector {

struct Reader;

// What the editor keeps while it is open: the slot that R, G, B and r, g, b change (0 the
// text colour, 1 the page colour; the editor opens on the page colour).
struct ColourEditorState {
  int selectedSlot = 1;
  int pageTextStyle = 0;  // `CurrentTextStyle` when the editor opened; it draws in style 0
};

// Opens the editor over the page and runs it until Esc or Space. Esc is read and the keys typed
// ahead are dropped; Space stays waiting, so that the command loop carries it out next. The
// colours, the fill and the text style are given back; the page is the caller's to redraw.
void ColourEditor(Reader& reader);

// The value panel: the R, G and B levels of both slots of the current set, the selected row in
// yellow with a red arrow, the others in white with a cyan arrow. With first set, the two row
// labels become the editor's first two hot spots.
void DrawColourValues(Reader& reader, const ColourEditorState& editor, bool first);

}  // namespace lector
