// DrawPageTitle and the centring of the title in its field.
#include "render/page_title.h"

#include <algorithm>

#include "book/messages.h"
#include "pictures/colour_sets.h"
#include "pictures/palettes.h"
#include "platform/cp437.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/text_box.h"
#include "render/text_styles.h"

namespace lector {

namespace {

// Draws the title strip box by box along the top edge and prepares the text position for the page
// below. The current page number selects the boxes, and each further box on the left starts from
// the anchor in the reader's text state. The label chosen on the way also goes into the window
// caption.
constexpr std::size_t kTitleField = 60;
constexpr std::size_t kTitleCut = 80;

// One box of the strip: at y 0, anchored left and top, in the strip's edge
// colours.
struct TitleBoxes {
  Reader& reader;
  int textColour;
  int textStyle;

  void Box(std::string_view text, int x, int x2) const {
    const ColourScheme& c = reader.colours;
    DrawTextBox(reader, text, x, 0, x2, EdgeColours(c, textColour), textStyle, HAnchor::left,
                VAnchor::top);
  }
  // Reads the shared anchor as it stands, so it has to be asked for straight after the box it
  // continues from.
  int Next() const { return reader.text.anchorX - 1; }
};

}  // namespace

std::string CentreInField(std::string_view text) {
  // Longer texts get 0 here instead of a wrapped unsigned difference.
  const std::size_t spaces = text.size() < kTitleField ? kTitleField - text.size() : 0;
  std::string field(spaces, ' ');
  // A text of 20 leaves 40 spaces and goes in at 19, with 21 after it. The max keeps 0 or 1 spaces
  // from giving a position below zero.
  field.insert(std::max<std::size_t>(spaces / 2, 1) - 1, text);
  if (field.size() > kTitleCut) field.resize(kTitleCut);
  return field;
}

void DrawPageTitle(Reader& reader, std::string_view title) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const bool twoColour = TwoColours(reader.colours);
  const TitleBoxes boxes{reader, twoColour ? 0 : 11, !ShortScreen(s) ? 5 : 13};
  SetMenuColours(reader);
  if (!twoColour && reader.state.graphDriver == graph::VGA) {
    ApplyColourSet(reader);
    SetPromptColour(reader);
  }
  const int right = s.maxX - 80;
  boxes.Box(GetMessage(reader, kMessageBookTitle), right, s.maxX + 1);

  const std::int16_t page = reader.state.currentPage;
  const bool ordinary = page >= 1 && page <= reader.directory.lastPage;
  std::string label;
  // Pages outside -2 to lastPage get no label, so their strip has just the right box and the
  // caption just the book title.
  if (page == -2) {
    label = GetMessage(reader, kMessageAboutLabel);
    boxes.Box(label, 0, 80);
    boxes.Box(GetMessage(reader, kMessageKeyToGoOn), boxes.Next(), right);
  } else if (page == -1 || page == 0 || ordinary) {
    if (ordinary) {
      label = GetMessage(reader, kMessagePageLabel) + std::to_string(page);
      boxes.Box(label, 0, 80);
      if (reader.state.bookmarkPage == page) boxes.Box("*", boxes.Next(), 0);
    } else {
      label = GetMessage(reader, kMessageStartPage);
      boxes.Box(label, 0, 80);
    }
    boxes.Box(CentreInField(ordinary ? title : GetMessage(reader, kMessageMenuTitle)), boxes.Next(),
              right);
    reader.hooks.drawToolbar(reader, 1);
  }

  // The window is called after the book and the page's label box.
  reader.machine.caption = Cp437ToUtf8(GetMessage(reader, kMessageBookTitle));
  if (!label.empty()) reader.machine.caption += " \u2014 " + Cp437ToUtf8(label);

  graph::SetColor(g, reader.colours.inkColour);
  SetDefaultTextMetrics(reader);
  // Worked out after the text metrics are set, so it uses the current line height: maxY 479 and
  // height 20 give (479 - 400) / 2 = 39.
  reader.render.textTop = static_cast<std::int16_t>((s.maxY - 20 * s.lineHeight) / 2);
}

}  // namespace lector
