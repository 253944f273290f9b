// What a prepared page figure gives its reader, in reading order and without drawing it: the
// book pictures it places and the messages it writes, each as a heading, a line of its own or
// an entry of the menu the figure starts; a heading drawn on two lines is one part. It follows the figure's drawing on the screen in
// reader.screen, reader.colours and reader.state.graphDriver, with the enlarged view off.
#pragma once

#include <cstdint>
#include <vector>

namespace lector {

struct Reader;

enum class FigurePartKind { picture, heading, line, entry };

struct FigurePart {
  FigurePartKind kind = FigurePartKind::line;
  int number = 0;  // the picture's number in the book, or the (first) message's
  int lines = 1;   // the messages from `number` on that make the part, one line each
};

struct FigureContent {
  std::vector<FigurePart> parts;
  int menuMode = 0;  // the menu mode the figure starts, 0 for none
};

// Figure `letter` with number n, as ShowPageFigure would show it.
FigureContent ReadFigureContent(const Reader& reader, std::uint8_t letter, int n);

}  // namespace lector
