// DrawPageTitle and the centring of the title in its field.
#include "render/page_title.h"

#include <algorithm>

#include "book/messages.h"
#include "pictures/colour_sets.h"
#include "pictures/palettes.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/text_box.h"
#include "render/text_styles.h"

namespace lector {

namespace {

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
  int Next() const { return reader.text.anchorX - 1; }
};

}  // namespace

std::string CentreInField(std::string_view text) {
  const std::size_t spaces = text.size() < kTitleField ? kTitleField - text.size() : 0;
  std::string field(spaces, ' ');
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
  if (page == -2) {
    boxes.Box(GetMessage(reader, kMessageAboutLabel), 0, 80);
    boxes.Box(GetMessage(reader, kMessageKeyToGoOn), boxes.Next(), right);
  } else if (page == -1 || page == 0 || ordinary) {
    if (ordinary) {
      boxes.Box(GetMessage(reader, kMessagePageLabel) + std::to_string(page), 0, 80);
      if (reader.state.bookmarkPage == page) boxes.Box("*", boxes.Next(), 0);
    } else {
      boxes.Box(GetMessage(reader, kMessageStartPage), 0, 80);
    }
    boxes.Box(CentreInField(ordinary ? title : GetMessage(reader, kMessageMenuTitle)), boxes.Next(),
              right);
    reader.hooks.drawToolbar(reader, 1);
  }

  graph::SetColor(g, reader.colours.inkColour);
  SetDefaultTextMetrics(reader);
  reader.render.textTop = static_cast<std::int16_t>((s.maxY - 20 * s.lineHeight) / 2);
}

}  // namespace lector
