// The page renderer: one page of the book drawn from the chapter buffer onto a screen that the
// page frame has cleared and titled, in justified columns, with the page-level markup acted on
// and every finished line handed to the line renderer; and the enlarged view, which shows one
// quarter of a two-column page in a large font beside a small page map.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

// Draws page `page` with the width value (characters per line, plus 500 when the lines are not
// to be justified), the section's colour scheme (handed on, not used here) and the number of
// columns (0: one column that the enlarged view does not split). Returns when the page is drawn,
// or early, with `pageInterrupted` set, when a waiting key will leave the page.
void RenderPage(Reader& reader, std::int16_t page, int widthValue, int scheme, int columns);

// Stops a page: the page's style again, and `pageInterrupted` set.
void AbortPage(Reader& reader);

// The enlarged view's side panel: a rule at x 50, the help messages 135..143, the downward
// arrow and the page map with the quarter shown marked on it. splitPage: the page is a
// single-column page whose lines the view splits in two, so that its quarters are stacked.
void DrawEnlargedPanel(Reader& reader, bool splitPage);

}  // namespace lector
