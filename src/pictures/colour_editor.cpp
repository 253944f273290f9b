// ColourEditor: the editor's window, its labels with their hot spots, and its wait for a key or
// a click.
#include "pictures/colour_editor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "book/messages.h"
#include "pictures/colour_editor_commands.h"
#include "pictures/colour_editor_hot_spots.h"
#include "reader/keyboard.h"
#include "reader/message_numbers.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/saved_drawing.h"
#include "render/text_box.h"
#include "render/text_styles.h"

namespace lector {
namespace {

constexpr int kMessagePreview1 = 54;
constexpr int kMessagePreview2 = 55;

constexpr int kRowLeft = 35;
constexpr int kRowRight = 605;
constexpr int kFirstRowY = 100;
constexpr int kLabelColour = 15;
constexpr int kHeadingColour = 11;
constexpr int kLabelLight = 9;
constexpr int kLabelDark = 0;
constexpr int kLabelFill = 1;
constexpr char kSpace = ' ';

// A label of the editor, with its top at y; the next one goes at `AnchorX`, the next row at
// `AnchorY`.
void Label(Reader& reader, std::string_view text, int x, int y, int x2 = 0,
           int textColour = kLabelColour, HAnchor hAnchor = HAnchor::left) {
  DrawTextBox(reader, text, x, y, x2, {kLabelLight, kLabelDark, textColour}, 0, hAnchor,
              VAnchor::top);
}

// Labels sharing the rest of the row, from `AnchorX` to the row's right end, in equal parts.
void SpreadLabels(Reader& reader, const std::vector<std::string>& texts, int y) {
  const int from = reader.text.anchorX;
  const int width = kRowRight - from;
  const int n = static_cast<int>(texts.size());
  for (int k = 0; k < n; ++k) {
    const int left = from + width * k / n;
    const int right = k + 1 == n ? kRowRight : from + width * (k + 1) / n - 2;
    Label(reader, texts[static_cast<std::size_t>(k)], left, y, right);
  }
}

// A row heading and three one-letter hot spots in the letter's colour (red, green, blue).
void LevelRow(Reader& reader, int message, std::string_view letters, int y) {
  Label(reader, GetMessage(reader, message), kRowLeft, y);
  constexpr std::array<char, 3> kColourCodes{22, 19, 21};
  for (std::size_t i = 0; i < letters.size(); ++i)
    Label(reader, HotSpotText(std::string{kColourCodes[i], letters[i]}), reader.text.anchorX, y);
}

// The look of the page in the current set: the paper with rectangles, circles and two lines of
// text in the ink.
void DrawPreview(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  const ColourScheme& c = reader.colours;
  graph::SetFillStyle(g, graph::SolidFill, c.paperColour);
  graph::Bar(g, 54, 218, 586, 306);
  graph::SetColor(g, c.inkColour);
  for (int i = 1; i <= 5; ++i) {
    graph::Rectangle(g, 108 - i, 262 + i, 138 + i, 294 - i);
    graph::Circle(g, 520, 278, 4 * i);
  }
  CentreText(reader, GetMessage(reader, kMessagePreview1), 0, 260, reader.screen.centreX);
  CentreText(reader, GetMessage(reader, kMessagePreview2), 0, 274, reader.screen.centreX);
}

void DrawLabels(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  graph::SetColor(g, kHeadingColour);
  graph::SetFillStyle(g, graph::SolidFill, kLabelFill);
  int y = kFirstRowY;
  Label(reader, GetMessage(reader, kMessageLeave), kRowLeft, y);
  Label(reader, GetMessage(reader, kMessageChangeRow), 126, y, 507);
  Label(reader, GetMessage(reader, kMessageSwap), kRowRight, y, 0, kLabelColour, HAnchor::right);

  y = reader.text.anchorY;
  Label(reader, GetMessage(reader, kMessagePresets), kRowLeft, y, 0, kHeadingColour);
  std::vector<std::string> digits;
  for (char d = '0'; d <= '9'; ++d) digits.push_back(HotSpotText(std::string{kSpace, d, kSpace}));
  SpreadLabels(reader, digits, y);

  y = reader.text.anchorY;
  Label(reader, GetMessage(reader, kMessageSettings), kRowLeft, y, 0, kHeadingColour);
  SpreadLabels(reader, {GetMessage(reader, kMessageSave), GetMessage(reader, kMessageLoad)}, y);

  y = reader.text.anchorY;
  Label(reader, GetMessage(reader, kMessageRandom), kRowLeft, y, kRowRight);

  y = reader.text.anchorY;
  LevelRow(reader, kMessageDown, "rgb", y);
  LevelRow(reader, kMessageUp, "RGB", reader.text.anchorY);
}

void DrawColourEditor(Reader& reader, const ColourEditorState& editor) {
  graph::Graph& g = reader.machine.graph;
  const ColourScheme& c = reader.colours;
  graph::SetColor(g, 15);
  graph::SetFillStyle(g, graph::SolidFill, c.fillColour);
  DrawFrame3D(reader, 20, 22, 620, reader.screen.maxY - 22, c.lightEdgeColour, c.shadowEdgeColour,
              kFrameEngraved);
  SelectTextStyle(reader, 0);
  DrawColourValues(reader, editor, true);
  DrawPreview(reader);
  DrawLabels(reader);
}

// The hot spot under the pointer, 0 when none. Like the list hit test of the pages, but the row
// is the lowest one whose line holds the pointer: the editor's rows stand 18 pixels apart, closer
// than a text line on 480-line screens, where the list test would take the row above. In the
// row, the first hot spot not left of the pointer, or the last one.
int HotSpotAt(const Reader& reader, int x, int y) {
  const LinkTable& t = reader.render.links;
  const int count = std::min<int>(reader.render.entryCount, kLinkTableSize);
  const auto at = [](int e) { return static_cast<std::size_t>(e); };
  int rowTop = -1;
  for (int e = 1; e <= count; ++e) {
    const int top = t.top[at(e)];
    if (top <= y && y <= top + reader.screen.lineHeight && top > rowTop) rowTop = top;
  }
  int found = 0;
  for (int e = 1; e <= count; ++e) {
    if (t.top[at(e)] != rowTop) continue;
    found = e;
    if (x <= t.right[at(e)]) break;
  }
  if (found == 0) return 0;
  return t.left[at(found)] - 20 < x && x < t.right[at(found)] + 20 ? found : 0;
}

// What the editor waits for: a command, the pause after a click, or Space left waiting.
struct EditorInput {
  int command = kNoColourCommand;
  int pauseMs = 0;
  bool space = false;
};

EditorInput WaitForInput(Reader& reader) {
  Machine& m = reader.machine;
  for (;;) {
    if (console::KeyPressed(m)) {
      if (PeekKeyChar(reader) == kSpace) return {.space = true};
      const std::uint8_t k = ReadKeyRaw(reader);
      // An extended key is no command: its scan code must not be taken for a letter.
      if (k == 0) {
        ReadKeyRaw(reader);
        return {};
      }
      return {.command = k};
    }
    const mouse::MouseState mouse = PollMouse(reader);
    if (mouse.buttons != 0) {
      const int spot = HotSpotAt(reader, reader.pointer.x, reader.pointer.y);
      const ColourHotSpot& h = kColourHotSpots[spot < static_cast<int>(kColourHotSpots.size())
                                                   ? static_cast<std::size_t>(spot)
                                                   : 0];
      return {.command = h.command, .pauseMs = h.pauseMs};
    }
  }
}

}  // namespace

void ColourEditor(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  HidePointer(reader);
  reader.render.links.next = 1;
  ColourEditorState editor{.pageTextStyle = reader.text.currentTextStyle};
  const SavedDrawing saved(g);
  DrawColourEditor(reader, editor);
  reader.render.entryCount = static_cast<std::int16_t>(reader.render.links.next - 1);
  ShowPointer(reader);

  for (;;) {
    const EditorInput input = WaitForInput(reader);
    if (input.space) break;
    HidePointer(reader);
    const ColourCommandResult result = RunColourCommand(reader, editor, input.command);
    if (result == ColourCommandResult::done) DrawColourValues(reader, editor, false);
    ShowPointer(reader);
    if (result == ColourCommandResult::leave) {
      FlushKeys(reader);
      break;
    }
    if (input.pauseMs > 0) console::Delay(reader.machine, input.pauseMs);
  }
  saved.Restore();
  SelectTextStyle(reader, editor.pageTextStyle);
}

}  // namespace lector
