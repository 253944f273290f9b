// cpzinfo --sheets: every page a render reaches, rendered on each screen as cpzinfo --render
// renders it, written singly and as one contact sheet a screen.
#pragma once

#include <filesystem>
#include <span>

#include "authoring/sheet_screens.h"

namespace lector {

// For each screen: DIR/<name>/page_<N>.png, the render of each page, and DIR/<name>.png, the
// contact sheet of them all in page order, each labelled with its page number. Folders are made
// as needed; the page renders of an earlier run are removed first. Throws AuthoringError when a
// page cannot be rendered or a file cannot be written.
void WritePageSheets(const std::filesystem::path& book, const std::filesystem::path& dir,
                     std::span<const SheetScreen> screens = kSheetScreens);

}  // namespace lector
