// AskKey: the question bar across the top of the screen.
#include "shell/ask_key.h"

#include "pictures/palettes.h"
#include "reader/keyboard.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/text_box.h"

namespace lector {

// Frames the question with DrawTextBox from the top left corner to maxX, keeping the pointer
// hidden while it draws, then waits for the answering key.
std::uint8_t AskKey(Reader& reader, std::string_view text) {
  const ColourScheme& c = reader.colours;
  HidePointer(reader);
  // DrawTextBox frames the text over the fill in force, so the fill is set first.
  graph::SetFillStyle(reader.machine.graph, graph::SolidFill, c.fillColour);
  SetPromptColour(reader);
  DrawTextBox(reader, text, 0, 0, reader.screen.maxX, EdgeColours(c, c.colourClass), 0,
              HAnchor::left, VAnchor::top);
  ShowPointer(reader);
  return ReadKeyFlushed(reader);
}

}  // namespace lector
