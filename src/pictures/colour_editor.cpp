// ColourEditor: comes with the colour editor's issue.
#include "pictures/colour_editor.h"

namespace lector {

void ColourEditor(Reader&) {}

}  // namespace lector
