// PrintPageText and what both ways of printing share: the page's bytes, its line width and the
// operands of the codes.
#include <algorithm>

#include "book/book_directory.h"
#include "book/chapter.h"
#include "book/markup_codes.h"
#include "book/messages.h"
#include "platform/console/console.h"
#include "reader/halt.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "tools/print_pages.h"

namespace lector {

namespace {

constexpr std::uint8_t kDash = 196;
constexpr std::string_view kItalicOn =
    "\x1b"
    "4";
constexpr std::string_view kItalicOff =
    "\x1b"
    "5";
constexpr std::string_view kLineEnd = "\r\n";

std::uint8_t At(std::string_view text, std::size_t i) {
  return i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
}

// Sends the bytes one by one; a failure ends the run through the error report.
void WriteOrHalt(Reader& reader, dos::File& out, std::string_view bytes) {
  Machine& m = reader.machine;
  for (const char ch : bytes) {
    const auto b = static_cast<std::uint8_t>(ch);
    dos::BlockWrite(m, out, std::span<const std::uint8_t>(&b, 1), 1);
    if (m.dos.ioResult != 0) RunError(dos::IOResult(m.dos), "writing to the printer");
  }
}

// On a page of joined lines, whether the line after a line end at i must stay a line of its own:
// it is empty, indented by three spaces, a rule of three 196 bytes, or starts with a code that
// begins a block; the page's last line never joins anything.
bool HardBreak(std::string_view text, std::size_t i) {
  const std::size_t next = i + 2;
  if (next >= text.size()) return true;
  const std::string_view rest = text.substr(next, 3);
  const std::uint8_t first = At(text, next);
  return rest == "   " || first == markup::kCarriageReturn || first == markup::kCentre ||
         first == markup::kPositionedText || first == markup::kPageEndLine ||
         rest == "\xc4\xc4\xc4";
}

// The printer line being collected: the left margin, then at most 255 characters in all.
struct PrinterLine {
  std::string text{kLeftMargin};
  int state = 1;  // 1: holds the first of two source lines, 2: a joined pair

  void Add(std::string_view s) {
    text.append(s.substr(0, kPrinterLineLength - std::min(text.size(), kPrinterLineLength)));
  }
  void Write(Reader& reader, dos::File& out) {
    WriteOrHalt(reader, out, text);
    WriteOrHalt(reader, out, kLineEnd);
    text = kLeftMargin;
    state = 1;
  }
};

// Joins the next source line to this one: a hyphen at the end goes (unless the line was cut off
// right there by a page-end code, whose hyphen is text), even inside a closing italic code;
// otherwise a space separates the two.
void JoinNextLine(PrinterLine& line, std::string_view text, std::size_t cr) {
  std::string& s = line.text;
  const std::string italicEnd = std::string("-").append(kItalicOff);
  if (s.ends_with('-')) {
    if (cr == 0 || At(text, cr - 1) != markup::kPageEndLine) s.pop_back();
  } else if (s.ends_with(italicEnd)) {
    s.erase(s.size() - italicEnd.size(), 1);
  } else {
    line.Add(" ");
  }
  line.state = 2;
}

}  // namespace

void PrintErrorTone(Reader& reader, int ms) {
  console::Sound(reader.machine, 44);
  console::Delay(reader.machine, ms);
  console::NoSound(reader.machine);
}

std::string PageText(Reader& reader, std::int16_t page) {
  const PageBounds bounds = GoToPage(reader, page);
  const ChapterBuffer& chapter = reader.chapter;
  const std::uint8_t key =
      reader.directory.chapterKeyTable[static_cast<std::size_t>(reader.state.loadedChapter)];
  const std::size_t start = bounds.pageStart;
  const std::size_t next = std::min<std::size_t>(bounds.pageEnd, chapter.size);
  if (start >= next) return {};
  std::size_t last = next - 1;
  if (next < chapter.size && DecodedByte(chapter, next, key) == markup::kLineFeed) last = next;
  while (last > start && DecodedByte(chapter, last, key) != markup::kLineFeed) --last;
  if (DecodedByte(chapter, last, key) != markup::kLineFeed) last = next - 1;
  std::string text;
  for (std::size_t i = start; i <= last; ++i)
    text.push_back(static_cast<char>(DecodedByte(chapter, i, key)));
  return text;
}

int PageTextWidth(Reader& reader, std::int16_t page) {
  // The section that the page is shown with; finding it must not change the page's menu mode.
  const auto menuMode = reader.state.menuMode;
  const int section = SectionOfPage(reader, page);
  reader.state.menuMode = menuMode;
  const int width = reader.directory.sectionTable[static_cast<std::size_t>(section)].widthValue;
  return width >= 500 ? width - 500 : width;
}

std::size_t OperandsEnd(const PrintStep& step, std::string_view text, std::size_t i) {
  const std::size_t last = text.empty() ? 0 : text.size() - 1;
  const auto upTo = [&](std::uint8_t c, std::size_t from) {
    const std::size_t at = text.find(static_cast<char>(c), from);
    return at == std::string_view::npos ? last : at;
  };
  switch (step.action) {
    case PrintAction::skip:
      return std::min(i + step.arg, last);
    case PrintAction::skipPastDot:
      return upTo('.', i + 1);
    case PrintAction::skipPositionedText:
      return std::min(upTo(markup::kPositionedTextEnd, i + 1) + 1, last);
    case PrintAction::skipHiddenBlock:
      return std::min(upTo(markup::kTextEnd, i + 1) + 1, last);
    case PrintAction::skipRestOfLine: {
      const std::size_t cr = text.find(static_cast<char>(markup::kCarriageReturn), i + 1);
      return cr == std::string_view::npos ? last : cr - 1;
    }
    default:
      return i;
  }
}

std::string MessageOperand(Reader& reader, std::string_view text, std::size_t& i) {
  const std::size_t dot = OperandsEnd({PrintAction::skipPastDot}, text, i);
  int n = 0;
  for (std::size_t j = i + 1; j < dot && j < text.size(); ++j) {
    const char c = text[j];
    if (c < '0' || c > '9' || n > 9999) break;
    n = n * 10 + (c - '0');
  }
  i = dot;
  return GetMessage(reader, n);
}

void PrintPageText(Reader& reader, dos::File& out, std::int16_t page) {
  const std::string text = PageText(reader, page);
  const int width = PageTextWidth(reader, page);
  WriteOrHalt(reader, out,
              "< " + GetMessage(reader, kMessagePageLabel) + std::to_string(page) + " >");
  WriteOrHalt(reader, out, kLineEnd);
  bool italic = false;
  PrinterLine line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t b = At(text, i);
    const PrintStep& step = kPrinterTable[b];
    switch (step.action) {
      case PrintAction::copy:
        line.Add(std::string(1, static_cast<char>(b)));
        break;
      case PrintAction::message:
        line.Add(MessageOperand(reader, text, i));
        break;
      case PrintAction::threeSpaces:
        line.Add("   ");
        break;
      case PrintAction::lineEnd:
        if (width != kJoinedWidth || line.state == 2 || HardBreak(text, i))
          line.Write(reader, out);
        else
          JoinNextLine(line, text, i);
        ++i;  // the line feed
        break;
      case PrintAction::italicOn:
        italic = true;
        line.Add(kItalicOn);
        break;
      case PrintAction::italicOff:
        if (italic) line.Add(kItalicOff);
        italic = false;
        break;
      case PrintAction::rule:
        line.Add(std::string(static_cast<std::size_t>(std::max(width, 0)), '-'));
        break;
      case PrintAction::text:
        line.Add(std::string(1, static_cast<char>(step.arg)));
        break;
      case PrintAction::overstrike:
        line.Add(std::string{static_cast<char>(step.arg), '\b', static_cast<char>(step.accent)});
        break;
      case PrintAction::dash:
        line.Add("-");
        // A rule of three dashes at the line's end ends the printed line there.
        if (At(text, i + 1) == markup::kCarriageReturn && i >= 2 && At(text, i - 1) == kDash &&
            At(text, i - 2) == kDash) {
          line.Write(reader, out);
          i += 2;
        }
        break;
      default:
        i = OperandsEnd(step, text, i);
        break;
    }
  }
  if (line.text.size() > kLeftMargin.size()) line.Write(reader, out);
}

}  // namespace lector
