// The text screen as it was when the program started, saved before graphics and put back when
// the program returns to the text screen.
#pragma once

namespace lector {

struct Reader;

void SaveTextScreen(Reader& reader);
void RestoreTextScreen(Reader& reader);
// Leaves graphics and puts the start text mode back when another one is set.
void ReturnToStartTextMode(Reader& reader);

}  // namespace lector
