// Showing a page with the look its section prescribes: the cleared screen and palette, the text
// style, the colour set, the title strip, the extras of the special pages, and the page text.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;
struct SectionRecord;

// Draws `currentPage` with the section record: BeginPageScreen in the section's background (the
// paper colour for 100) and the standard palette, the section's text style (styles 7..12 become
// 0 on screens of 200 lines or fewer; 100 and more keep the style), its colour set, the title
// strip with the section's title message, the back box on page 1000 when there is history to go
// back to, the banner of page 2, the accent colour 0 of page −1, and RenderPage. The text style in
// force before is selected again afterwards.
void DrawPage(Reader& reader, const SectionRecord& record);

// DrawPage of page with the section record that describes it (which also sets the menu mode).
void ShowPage(Reader& reader, std::int16_t page);

}  // namespace lector
