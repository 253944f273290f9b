// The A command's page: page −2 drawn with section record 0 while the reader looks at it.
#pragma once

namespace lector {

struct Reader;

// Page −2 in style 2 until a key or a button; the current page and the style are kept.
void ShowAboutPage(Reader& reader);

}  // namespace lector
