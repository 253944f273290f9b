// The title strip across the top of the screen: the page-number or section label box, the
// bookmark star, the title centred in a 60-character field, the fixed right box; and the text
// metrics and `TextTop` of the page that follows.
#pragma once

#include <string>
#include <string_view>

namespace lector {

struct Reader;

// The text padded with spaces to a field of 60 characters, sitting (spaces div 2) − 1 spaces from
// the start; texts of 60 characters or more are not padded; the result is cut to 80 characters.
std::string CentreInField(std::string_view text);

// Draws the title strip for `currentPage` with the section's title, the toolbar (through the
// toolbar's drawing call, when installed) and sets `lineHeight`, the default text metrics and
// `TextTop`, which centres twenty lines on the screen.
void DrawPageTitle(Reader& reader, std::string_view title);

}  // namespace lector
