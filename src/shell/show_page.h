// Showing a page: its section record found and the page drawn with it; and the A command's page.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

void ShowPage(Reader& reader, std::int16_t page);
// Page −2 in style 2 until a key or a button; the current page and style are kept.
void ShowAboutPage(Reader& reader);

}  // namespace lector
