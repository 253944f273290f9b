// The codes that call up pictures and figures (0x91, 0x92, 0x93, 0xF0): their operands read as
// the text gives them, and the calls that draw them.
#include "book/messages.h"
#include "pictures/page_figures.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "render/page_geometry.h"
#include "render/page_renderer.h"
#include "render/page_state.h"
#include "render/text_line.h"

namespace lector {

namespace {

// Turns the operands behind a picture code into a drawing call. Each handler reads through the
// page's one cursor, so its reads must keep the order in which the text lists them. Values not in
// the text, such as the column position, come from the reader's shared state. Handlers that save
// the pen restore it after drawing, because page lines are placed from the pen.
constexpr std::uint8_t kMenuLetter = 'i';

// The next byte, taken as an operand of its own (the position moves onto it); 0 past the page.
std::uint8_t NextByte(const Reader& reader, PageState& p) {
  MarkupCursor& c = p.cursor;
  if (c.position + 1 >= c.end) return 0;
  ++c.position;
  return CurrentByte(reader, p);
}

}  // namespace

void PageFigureCode(Reader& reader, PageState& p) {
  graph::Graph& g = reader.machine.graph;
  const int penX = graph::GetX(g), penY = graph::GetY(g);
  const std::uint8_t letter = NextByte(reader, p);
  const int n = ReadOperand(reader, p.cursor, '.');
  if (letter == kMenuLetter) {
    const auto& remembered = reader.render.menuSelection;
    // Entry 0 is not used: with ten entries, n from 1 to 9 finds a remembered choice, and other
    // values start at choice 1.
    const bool known = n >= 1 && static_cast<std::size_t>(n) < remembered.size();
    StartLinkSelection(reader, known ? remembered[static_cast<std::size_t>(n)] : 1, n);
  } else {
    ShowPageFigure(reader, letter, n);
  }
  graph::MoveTo(g, penX, penY);
}

void PictureBoxCode(Reader& reader, PageState& p) {
  MarkupCursor& c = p.cursor;
  PictureBoxCall call;
  call.letter = NextByte(reader, p);
  call.flag = ReadOperand(reader, c, ',');
  call.source = ReadOperand(reader, c, ',');
  call.effect = ReadOperand(reader, c, ',');
  call.paper = ReadOperand(reader, c, ',');
  call.ink = ReadOperand(reader, c, ',');
  // Sources 2 to 99 name the picture by text, others by number. Both forms end at the full stop,
  // so the cursor has passed the whole code either way.
  if (call.source < 2 || call.source > 99)
    call.pictureNumber = ReadOperand(reader, c, '.');
  else
    call.baseName = ReadOperandToken(reader, c, '.');
  ShowPictureBox(reader, call);
  if (reader.render.focusMode && reader.render.twoColumnPage)
    DrawEnlargedPanel(reader, p.columns == 1 && !p.singleColumnPage);
}

void PictureCode(Reader& reader, PageState& p) {
  graph::Graph& g = reader.machine.graph;
  MarkupCursor& c = p.cursor;
  const int penX = graph::GetX(g), penY = graph::GetY(g);
  TextStyleState& t = reader.text;
  t.anchorX = static_cast<std::int16_t>(ReadOperand(reader, c, ',') + reader.screen.centreX);
  // Only the offset is scaled, not the centre: 50 at a scale of 479 / 349 becomes 69, which is
  // then added to centreY.
  t.anchorY = static_cast<std::int16_t>(ScaleY(reader, ReadOperand(reader, c, ',')) +
                                        reader.screen.centreY);
  // Each call of these two helpers consumes one operand, so the assignments below cannot be
  // reordered without shifting the values.
  const auto flag = [&] { return ReadOperand(reader, c, ',') == 1; };
  const auto number = [&] { return ReadOperand(reader, c, ','); };
  PictureCall call;
  call.name = reader.directory.bookCode + GetMessage(reader, kMessagePictureSuffix);
  call.centred = flag();
  call.halveOn200 = flag();
  call.directPut = flag();
  call.invert = flag();
  call.clearBackground = flag();
  // Only the low byte is kept, so 257 becomes 1.
  call.frameBits = static_cast<std::uint8_t>(number() & 0xFF);
  call.ink = number();
  call.paper = number();
  call.effect = number();
  call.bufferMode = static_cast<std::uint8_t>(number() & 0xFF);
  call.putMode = number();
  call.displayClass = number();
  call.quarter = number();
  call.pictureNumber = number();
  call.hasCaption = ReadOperand(reader, c, '.') == 1;
  LoadPicture(reader, call);
  graph::MoveTo(g, penX, penY);
}

void TitleCardCode(Reader& reader, PageState& p) {
  MarkupCursor& c = p.cursor;
  int o[9];
  // Eight operands end in a comma and the ninth in a full stop.
  for (int i = 0; i < 9; ++i) o[i] = ReadOperand(reader, c, i < 8 ? ',' : '.');
  const RenderState& r = reader.render;
  // The column's place and width come from the page, which is why o[4] goes to .e. Designated
  // initialisers must follow the order in which the members are declared.
  DrawTitleCard(reader, {.a = o[0],
                         .b = o[1],
                         .p = o[2],
                         .l = o[3],
                         .columnX = r.columnLeft,
                         .columnWidth = r.lineWidth,
                         .e = o[4],
                         .f = o[5],
                         .x = o[6],
                         .y = o[7],
                         .t = o[8]});
}

}  // namespace lector
