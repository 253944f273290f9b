// The VGA colour editor of the F command.
#pragma once

namespace lector {

struct Reader;

// Not built yet: returns at once.
void ColourEditor(Reader& reader);

}  // namespace lector
