// ReadPageContent: the page-level reading of a page, walking its bytes as the page renderer does
// with the renderer's own markup reading; and the page's blocks assembled from its lines once the
// page has said whether it is a menu.
#include "tools/page_content.h"

#include "book/chapter.h"
#include "book/markup_codes.h"
#include "book/messages.h"
#include "book/popup_groups.h"
#include "pictures/figure_content.h"
#include "pictures/figure_messages.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "render/markup_reading.h"
#include "tools/page_content_reading.h"

namespace lector {

namespace {

constexpr std::uint8_t kMenuLetter = 'i';
constexpr int kLinksInText = 1;  // the menu mode of links within running text

// A source line, or something the page places on a line of its own.
struct LineRecord {
  BlockKind kind = BlockKind::paragraph;
  std::vector<TextRun> runs;
  bool endsParagraph = false;
  bool softHyphenEnd = false;
  bool standalone = false;  // positioned text, a title card's texts: never joined
  int picture = 0;
};

struct ContentReader {
  explicit ContentReader(Reader& r) : reader(r) {}
  Reader& reader;
  MarkupCursor cursor;
  std::string line;  // the output line, as the renderer collects it
  LineAttributes attributes;
  std::vector<LineRecord> records;
  int menuMode = 0;
  std::vector<DacColour> dacColours;

  std::uint8_t Byte(std::size_t i) const { return TextByteAt(reader, cursor.key, i); }
  std::uint8_t Current() const { return Byte(cursor.position); }
  // The next byte, taken as an operand of its own; 0 past the page.
  std::uint8_t NextByte() {
    if (cursor.position + 1 >= cursor.end) return 0;
    ++cursor.position;
    return Current();
  }
  // Reads count operands, the last one ended by `last` and the others by ",".
  void SkipOperands(int count, std::uint8_t last = '.') {
    for (int i = 0; i < count; ++i) ReadOperandToken(reader, cursor, i + 1 < count ? ',' : last);
  }
  int Operand(std::uint8_t terminator) { return ReadOperand(reader, cursor, terminator); }

  void AddText(std::string_view bytes, BlockKind kind, bool standalone) {
    ReadLine read = ReadLineRuns(bytes, attributes);
    LineRecord r;
    r.kind = read.heading ? BlockKind::heading : kind;
    r.runs = std::move(read.runs);
    r.softHyphenEnd = read.softHyphenEnd;
    r.standalone = standalone;
    records.push_back(std::move(r));
  }
  // Messages a figure writes as one block of their own, read without the page's emphasis.
  void AddMessages(int first, int lines, BlockKind kind) {
    LineAttributes own;
    LineRecord r{kind, {}, false, false, true, 0};
    for (int i = 0; i < lines; ++i) {
      ReadLine read = ReadLineRuns(GetMessage(reader, first + i), own);
      if (i > 0) r.runs.push_back({" ", false, false, {}});
      for (TextRun& run : read.runs) r.runs.push_back(std::move(run));
    }
    records.push_back(std::move(r));
  }
  void AddPicture(int n) {
    if (n <= 0) return;
    LineRecord r;
    r.kind = BlockKind::picture;
    r.picture = n;
    records.push_back(std::move(r));
  }

  void EndOfLine() {
    AddText(line, BlockKind::paragraph, false);
    records.back().endsParagraph = EndsParagraph(reader, cursor.key, cursor.position);
    line.clear();
  }
  void CentredLine(std::uint8_t b) {
    if (!line.empty()) {
      line.push_back(static_cast<char>(b));
      return;
    }
    std::string text;
    while (cursor.position + 1 < cursor.end &&
           Byte(cursor.position + 1) != markup::kCarriageReturn) {
      ++cursor.position;
      const std::uint8_t c = Current();
      if (c == markup::kMessage)
        text += GetMessage(reader, Operand('.'));
      else if (c != markup::kPageEndLine)
        text.push_back(static_cast<char>(c));
    }
    AddText(text, BlockKind::centred, true);
  }
  void PositionedText() {
    ReadOperandToken(reader, cursor, ',');  // the quarter: the enlarged view is off
    const int align = Operand(',');
    SkipOperands(5, ',');
    std::string text;
    while (cursor.position + 1 < cursor.end) {
      ++cursor.position;
      if (Current() == markup::kPositionedTextEnd) {
        if (cursor.position + 1 < cursor.end) ++cursor.position;
        break;
      }
      text.push_back(static_cast<char>(Current()));
    }
    // Alignments other than 0..3 are read but not drawn.
    if (align >= 0 && align <= 3) AddText(text, BlockKind::paragraph, true);
  }
  void Frame() {
    ReadOperandToken(reader, cursor, ',');
    const int t = Operand(',');
    SkipOperands(4, ',');
    // The operands after the rectangle, by the frame's type.
    static constexpr int kFurther[] = {1, 2, 3, 5, 2, 3, 1, 1, 1, 2, 2};
    if (t >= 0 && t < static_cast<int>(std::size(kFurther))) SkipOperands(kFurther[t]);
  }
  void TitleCard() {
    int o[9];
    for (int i = 0; i < 9; ++i) o[i] = Operand(i < 8 ? ',' : '.');
    // The big title, the right heading and the left heading, then the card's picture.
    AddText(GetMessage(reader, o[0]), BlockKind::heading, true);
    AddText(GetMessage(reader, o[1]), BlockKind::paragraph, true);
    AddText(GetMessage(reader, o[3]), BlockKind::paragraph, true);
    AddPicture(TitleCardPicture(o[2]));
  }
  void Figure() {
    const std::uint8_t letter = NextByte();
    const int n = Operand('.');
    if (letter == kMenuLetter) {
      menuMode = n;
      return;
    }
    const FigureContent figure = ReadFigureContent(reader, letter, n);
    if (figure.menuMode != 0) menuMode = figure.menuMode;
    for (const FigurePart& p : figure.parts) {
      switch (p.kind) {
        case FigurePartKind::picture:
          AddPicture(p.number);
          break;
        case FigurePartKind::heading:
          AddMessages(p.number, p.lines, BlockKind::heading);
          break;
        case FigurePartKind::line:
          AddMessages(p.number, p.lines, BlockKind::centred);
          break;
        case FigurePartKind::entry:
          AddMessages(p.number, p.lines, BlockKind::entry);
          break;
      }
    }
  }
  void PictureBox() {
    NextByte();
    ReadOperandToken(reader, cursor, ',');
    const int source = Operand(',');
    SkipOperands(3, ',');
    if (source < 2 || source > 99)
      AddPicture(Operand('.'));
    else
      ReadOperandToken(reader, cursor, '.');  // a picture of another disk, by file name
  }
  void Picture() {
    int o[17];
    for (int i = 0; i < 17; ++i) o[i] = Operand(i < 16 ? ',' : '.');
    AddPicture(o[15]);
  }

  void Act(std::uint8_t b) {
    switch (b) {
      case markup::kMessage:
        line += GetMessage(reader, Operand('.'));
        return;
      case markup::kIndent:
        line += std::string(3, static_cast<char>(markup::kFiller));
        return;
      case markup::kLineFeed:
      case markup::kNextColumn:
      case markup::kYScaleOne:
      case markup::kYScaleStart:
        return;
      case markup::kCarriageReturn:
        EndOfLine();
        return;
      case markup::kIf:
        if (DisplayConditionHolds(reader, Operand('.'))) ReadOperandToken(reader, cursor, '.');
        return;
      case markup::kBoxMark:
        NextByte();
        return;
      case markup::kFigure:
        Figure();
        return;
      case markup::kPictureBox:
        PictureBox();
        return;
      case markup::kPicture:
        Picture();
        return;
      case markup::kCentre:
      case markup::kCentreScreen:
        CentredLine(b);
        return;
      case markup::kPositionedText:
        PositionedText();
        return;
      case markup::kRgb: {
        DacColour d;
        d.index = Operand(',');
        d.red = Operand(',');
        d.green = Operand(',');
        d.blue = Operand('.');
        if (reader.state.graphDriver == graph::VGA) dacColours.push_back(d);
        return;
      }
      case markup::kPalette:
      case markup::kColumns:
        SkipOperands(2);
        return;
      case markup::kHidden:
        while (cursor.position + 1 < cursor.end && Current() != markup::kTextEnd) ++cursor.position;
        return;
      case markup::kFrame:
        Frame();
        return;
      case markup::kPageEndLine:
        while (cursor.position + 1 < cursor.end &&
               Byte(cursor.position + 1) != markup::kCarriageReturn)
          ++cursor.position;
        return;
      case markup::kTitleCard:
        TitleCard();
        return;
      default:
        line.push_back(static_cast<char>(b));
    }
  }
};

bool HasText(const LineRecord& r) {
  for (const TextRun& run : r.runs)
    if (run.text.find_first_not_of(' ') != std::string::npos) return true;
  return false;
}

bool HasLink(const LineRecord& r) {
  for (const TextRun& run : r.runs)
    if (run.link && run.text.find_first_not_of(' ') != std::string::npos) return true;
  return false;
}

// The blocks of the page: source lines joined into paragraphs up to a paragraph end or an empty
// line; on a menu page every line with a link an entry of its own.
std::vector<PageBlock> Assemble(std::vector<LineRecord>& records, bool menu) {
  std::vector<PageBlock> blocks;
  PageBlock paragraph;
  bool joinWord = false;
  const auto close = [&] {
    TidyRuns(paragraph.runs);
    if (!paragraph.runs.empty()) blocks.push_back(std::move(paragraph));
    paragraph = {};
    joinWord = false;
  };
  const auto own = [&](LineRecord& r, BlockKind kind) {
    close();
    PageBlock b{kind, std::move(r.runs), r.picture};
    TidyRuns(b.runs);
    if (!b.runs.empty() || kind == BlockKind::picture) blocks.push_back(std::move(b));
  };
  for (LineRecord& r : records) {
    if (r.kind != BlockKind::paragraph || r.standalone) {
      own(r, r.kind);
    } else if (menu && HasLink(r)) {
      own(r, BlockKind::entry);
    } else if (!HasText(r)) {
      close();
    } else {
      if (!joinWord && !paragraph.runs.empty()) paragraph.runs.push_back({" ", false, false, {}});
      for (TextRun& run : r.runs) paragraph.runs.push_back(std::move(run));
      joinWord = r.softHyphenEnd;
      if (r.endsParagraph) close();
    }
  }
  close();
  return blocks;
}

}  // namespace

PageContent ReadPageContent(Reader& reader, std::int16_t page) {
  // Messages are read with the key of the page's chapter, as while the page is drawn; the page
  // shown stays the current one.
  const std::int16_t shown = reader.state.currentPage;
  reader.state.currentPage = page;
  const PageBounds bounds = GoToPage(reader, page);
  const auto loaded = static_cast<std::size_t>(reader.state.loadedChapter);
  ContentReader c{reader};
  c.cursor.key = reader.directory.chapterKeyTable[loaded];
  c.cursor.position = bounds.pageStart;
  c.cursor.end = bounds.pageEnd == 0 ? 1 : bounds.pageEnd;
  c.cursor.lineStep = reader.screen.lineHeight;
  const PageHeader header = ReadPageHeader(reader, c.cursor.key, bounds.pageStart, c.cursor.end);
  if (header.lineCount) c.cursor.position = header.textStart;
  if (page == kBannerPage) c.AddMessages(kMessageBanner, 1, BlockKind::heading);
  while (c.cursor.position + 1 < c.cursor.end) {
    c.Act(c.Current());
    ++c.cursor.position;
  }
  reader.state.currentPage = shown;
  PageContent content;
  content.page = page;
  content.menuMode = c.menuMode;
  content.dacColours = std::move(c.dacColours);
  content.blocks = Assemble(c.records, c.menuMode != 0 && c.menuMode != kLinksInText);
  return content;
}

std::string BlockText(const PageBlock& block) {
  std::string text;
  for (const TextRun& r : block.runs) text += r.text;
  return text;
}

std::string PagePlainText(Reader& reader, std::int16_t page) {
  std::string text;
  for (const PageBlock& b : ReadPageContent(reader, page).blocks) {
    if (b.kind == BlockKind::picture) continue;
    if (!text.empty()) text += "\n";
    text += BlockText(b) + "\n";
  }
  return text;
}

std::vector<TextRun> ReadMarkupRuns(std::string_view bytes) {
  LineAttributes a;
  std::vector<TextRun> runs = ReadLineRuns(bytes, a).runs;
  TidyRuns(runs);
  return runs;
}

std::vector<std::vector<std::string>> PopupGroups(Reader& reader) {
  const std::vector<int> starts = PopupGroupStarts(reader);
  std::vector<std::vector<std::string>> groups;
  for (std::size_t i = 1; i < starts.size(); ++i) {
    std::vector<std::string>& group = groups.emplace_back();
    for (int c = starts[i - 1]; c <= starts[i] - 1; ++c) {
      std::string text = GetMessage(reader, reader.messages.messageCount + c);
      if (!text.empty() && static_cast<std::uint8_t>(text[0]) == markup::kListStart)
        text.erase(0, 1);
      std::string line;
      for (const TextRun& r : ReadMarkupRuns(text)) line += r.text;
      group.push_back(std::move(line));
    }
  }
  return groups;
}

}  // namespace lector
