// The figures drawn with polygons and lines computed at run time: the rosette with its message
// list (page figure e), the labelled diagram (page figure m) and, declared with the page figures,
// the title card of a two-column page.
#pragma once

namespace lector {

struct Reader;

// The rosette and the list of messages firstMessage + 1 .. beside it, in the column from x of
// the given width, from the page's top.
void DrawRosetteFigure(Reader& reader, int firstMessage, int x, int top, int width);
// The labelled diagram over picture 14, with its labels as the page's entries.
void DrawLabelledDiagram(Reader& reader);

}  // namespace lector
