// WritePageToFile: one page into a text file, its line ends, accented letters and box characters
// as they stand and the hidden codes dropped, while its number shows in the middle of the screen.
#include <algorithm>
#include <span>

#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/text_box.h"
#include "tools/print_pages.h"

namespace lector {

namespace {

// Writes one page into an open text file, byte by byte, after showing its number on the screen.
// The page's bytes are fetched whole, then kFileTable chooses for each code whether it is copied,
// replaced or dropped. Handlers that consume operands move the loop index to the last operand, and
// the loop's own step passes it.
constexpr std::size_t kFileMessageLength = 80;

void ShowPageNumber(Reader& reader, std::int16_t page) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  HidePointer(reader);
  const int colour = graph::GetColor(g);
  FilledBox(reader, s.centreX - 25, s.centreY - 20, s.centreX + 25, s.centreY + 20);
  graph::SetColor(g, TwoColours(reader.colours) ? 0 : 15);
  const std::string number = page < 1 ? "I" : std::to_string(page);
  CentreText(reader, number, 0, s.centreY - graph::TextHeight(g, number) / 2, s.centreX);
  graph::SetColor(g, colour);
  ShowPointer(reader);
}

}  // namespace

bool WritePageToFile(Reader& reader, dos::File& out, std::int16_t page) {
  Machine& m = reader.machine;
  ShowPageNumber(reader, page);
  const std::string text = PageText(reader, page);
  const int width = PageTextWidth(reader, page);
  bool italic = false;
  const auto put = [&](std::string_view bytes) {
    dos::BlockWrite(m, out,
                    std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                    bytes.size());
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char b = text[i];
    const PrintStep& step = kFileTable[static_cast<std::uint8_t>(b)];
    switch (step.action) {
      case PrintAction::copy:
        put({&b, 1});
        break;
      case PrintAction::message:
        // MessageOperand leaves i on the closing dot, so the digits of the number are not copied;
        // the message is cut at 80 bytes.
        put(std::string_view(MessageOperand(reader, text, i)).substr(0, kFileMessageLength));
        break;
      case PrintAction::threeSpaces:
        put("   ");
        break;
      case PrintAction::italicOn:
        italic = true;
        put({&b, 1});
        break;
      case PrintAction::italicOff:
        // A closing italic code is kept only when an opening one came before it on this page.
        if (italic) put({&b, 1});
        italic = false;
        break;
      case PrintAction::rule:
        // A width of 40 gives 40 hyphens; the lower bound of 0 stops a negative width from turning
        // into a huge length.
        put(std::string(static_cast<std::size_t>(std::max(width, 0)), '-'));
        break;
      case PrintAction::text:
        put(std::string(1, static_cast<char>(step.arg)));
        break;
      default:
        // An action without operands gives i back, so just the code itself is dropped.
        i = OperandsEnd(step, text, i);
        break;
    }
    // Checked after each code, so a failure stops the page there; bytes written earlier are not
    // taken back.
    if (m.dos.ioResult != 0) {
      dos::IOResult(m.dos);
      PrintErrorTone(reader, 100);
      return false;
    }
  }
  return true;
}

}  // namespace lector
