// DrawSoundMenu and DrawRateBox.
#include "shell/sound_menu_screen.h"

#include <string>

#include "book/messages.h"
#include "pictures/palettes.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/page_geometry.h"
#include "render/text_box.h"
#include "render/text_line.h"
#include "render/text_styles.h"

namespace lector::music {

namespace {

constexpr int kStrikeLines = 7;

// Entry i: its name, its letter, and on two-colour screens, when its hardware is missing, seven
// lines two pixels apart through it in the paper's colour, which leave it looking faint.
void DrawDeviceLine(Reader& reader, std::size_t i, int style) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const bool available = reader.music.player.devices[i].port != 0;
  const int colourClass = reader.colours.colourClass;
  graph::SetColor(g, TwoColours(reader.colours) ? 0 : available ? colourClass : 7);
  const int index = static_cast<int>(i);
  std::string text = GetMessage(reader, kFirstDeviceMessage + index);
  text += ' ';
  text += static_cast<char>('a' + index);
  const int x = s.centreX - 240;
  const int y = ScaleY(reader, 14 * index) + ScaleY(reader, 12);
  DrawTextLine(reader, x, y, text, style, 0, 0);
  if (!TwoColours(reader.colours) || available) return;
  graph::SetColor(g, 1);
  for (int k = 0; k < kStrikeLines; ++k) {
    const int strikeY = ScaleY(reader, 4) + y + 2 * k;
    graph::Line(g, x, strikeY, s.centreX, strikeY);
  }
}

// Flat boxes (edges in the fill's colour) of the messages first..last, each overlapping the one
// above it by its frame, the first with its top at y.
void DrawHelpBoxes(Reader& reader, int first, int last, int x, int x2, int y) {
  const int fill = reader.colours.fillColour;
  for (int n = first; n <= last; ++n) {
    DrawTextBox(reader, GetMessage(reader, n), x, y, x2,
                {fill, fill, graph::GetColor(reader.machine.graph)}, 0, HAnchor::left,
                VAnchor::top);
    y = reader.text.anchorY - 4;
  }
}

}  // namespace

void DrawSoundMenu(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const ColourScheme& c = reader.colours;
  LoadStandardPalette(reader, true);
  SetPromptColour(reader);
  graph::SetFillStyle(g, graph::SolidFill, c.fillColour);
  DrawFrame3D(reader, 0, 0, s.maxX, s.maxY, c.lightEdgeColour, c.shadowEdgeColour, kFrameDeepBevel);
  const int style = !ShortScreen(s) ? 11 : 0;
  for (std::size_t i = 0; i < kSoundDevices; ++i) DrawDeviceLine(reader, i, style);
  SelectTextStyle(reader, 0);
  graph::SetColor(g, TwoColours(reader.colours) ? 0 : 11);
  DrawRateBox(reader, std::to_string(reader.music.sampleRate));
  DrawHelpBoxes(reader, kFirstSideHelpMessage, kLastSideHelpMessage, s.centreX + 30,
                s.centreX + 308, s.centreY - ScaleY(reader, 130));
  DrawHelpBoxes(reader, kFirstFootHelpMessage,
                !ShortScreen(s) ? kLastFootHelpMessage : kLastShortFootHelpMessage, s.centreX - 308,
                s.centreX + 308, s.centreY + ScaleY(reader, 110));
}

void DrawRateBox(Reader& reader, std::string_view text) {
  const ScreenMetrics& s = reader.screen;
  const ColourScheme& c = reader.colours;
  DrawTextBox(reader, text, s.centreX - 30, s.centreY + ScaleY(reader, 80), s.centreX + 30,
              EdgeColours(c, graph::GetColor(reader.machine.graph)), 0, HAnchor::left,
              VAnchor::top);
}

}  // namespace lector::music
