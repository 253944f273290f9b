// The content of a page as a reader takes it in, without its drawing: paragraphs, headings,
// centred lines, menu entries and pictures, each made of runs of UTF-8 text with their emphasis
// and link. `ReadPageContent` interprets the page's markup as the page renderer does on the
// screen the reader runs on (display conditions, messages, the line-level codes), and keeps what
// is read rather than what is drawn. The plain text of a page and the book's export are both
// made from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lector {

struct Reader;

struct TextRun {
  std::string text;  // UTF-8; fillers and spaces as single spaces
  bool emphasis = false;
  bool strong = false;
  std::optional<std::int16_t> link;  // the target of the link the run belongs to
};

enum class BlockKind {
  paragraph,  // running text, joined across its source lines
  heading,    // a heading band, or the big title of a title card
  centred,    // a line centred in its column or on the screen
  entry,      // a line of a menu page that holds a link: one entry of the menu
  picture,    // a picture of the book, by number
};

struct PageBlock {
  BlockKind kind = BlockKind::paragraph;
  std::vector<TextRun> runs;  // spaces collapsed, trimmed at both ends
  int picture = 0;            // for BlockKind::picture: the picture's number in the book
};

// A DAC register the page's text sets (on VGA), in the 0..63 levels of the DAC.
struct DacColour {
  int index = 0, red = 0, green = 0, blue = 0;
};

struct PageContent {
  std::int16_t page = 0;
  int menuMode = 0;  // the menu mode the page starts (code 0x91 "i" or a figure), 0 for none
  std::vector<DacColour> dacColours;  // in the order the page sets them
  std::vector<PageBlock> blocks;
};

// Reads page `page` of the loaded book, loading its chapter as GoToPage does; the current page
// is left as it was. The screen is the one in reader.screen, reader.colours and
// reader.state.graphDriver, with the enlarged view off.
PageContent ReadPageContent(Reader& reader, std::int16_t page);

// The text of a block: its runs joined.
std::string BlockText(const PageBlock& block);

// The page's body as it is read aloud, in UTF-8: each block on a line of its own (a paragraph
// on one line), blocks separated by a blank line; pictures are left out.
std::string PagePlainText(Reader& reader, std::int16_t page);

// The runs of a text that holds line-level codes (a message), tidied.
std::vector<TextRun> ReadMarkupRuns(std::string_view bytes);

// The popup groups of a menu page of mode 8, read from the loaded chapter's messages: for entry
// i, group i's lines (its first line, the marker line, is its title). Empty when the chapter
// has none.
std::vector<std::vector<std::string>> PopupGroups(Reader& reader);

}  // namespace lector
