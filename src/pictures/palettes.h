// The palettes of the EGA and VGA screens: the standard page palette, its reset after a page
// clear, the question bar's colour and the grey ramp of grey pictures. Two-colour screens have no
// palette; these change nothing there.
#pragma once

namespace lector {

struct Reader;

// EGA: every palette register to the standard EGA order. VGA: the DAC registers of the standard
// colours; the page entries (brown, the page colour 7, DAC 8) only when withPageEntries is set, so
// that a colour set applied before survives. The text colour (DAC 56) is never written here.
void LoadStandardPalette(Reader& reader, bool withPageEntries);

// EGA: the held palette sent again, and without page entries the border colour 7. VGA: the
// standard palette with a darker blue (1) and cyan (59).
void RestorePagePalette(Reader& reader, bool withPageEntries);

// The box colour (`shadowEdgeColour`) of a question bar: dark blue (0, 0, 36) on VGA, palette
// value 48 on EGA.
void SetPromptColour(Reader& reader);

// VGA: the grey ramp that shows grey pictures.
void LoadGreyPalette(Reader& reader);

}  // namespace lector
