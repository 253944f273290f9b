// ExportBook: each page's content as a section of its own file, in markup that is at once valid
// HTML5 and, for the EPUB, XHTML; the pictures the pages show; the index as the contents.
#include "authoring/book_export.h"

#include <map>
#include <set>

#include "authoring/book_reading.h"
#include "authoring/picture_codec.h"
#include "book/book_directory.h"
#include "book/messages.h"
#include "pictures/colour_sets.h"
#include "pictures/palettes.h"
#include "platform/cp437.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "tools/page_content.h"

namespace lector {

namespace {

// The menu mode for which Menu shows popup groups in place of links.
constexpr int kGridMenu = 8;
// The class name centrado must match the one Body writes, and Document links this sheet as
// estilo.css.
constexpr std::string_view kStyleSheet =
    "body { font-family: serif; line-height: 1.4; margin: 1em auto; max-width: 40em;\n"
    "       color: #000; background: #fff; }\n"
    ".centrado { text-align: center; }\n"
    "figure { text-align: center; }\n"
    "img { max-width: 100%; height: auto; }\n"
    "a { color: #00c; }\n";

// Works byte by byte, which leaves UTF-8 sequences whole since their bytes are never one of these
// four characters. The single quote is not escaped, so attribute values must stand in double
// quotes.
std::string Escape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Keeps the text of the runs and drops their emphasis and links, for places such as titles and alt
// texts that cannot hold markup.
std::string PlainText(std::string_view cp437) {
  std::string text;
  for (const TextRun& r : ReadMarkupRuns(cp437)) text += r.text;
  return text;
}

Bytes ToBytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// What the markup needs to know of an image already added to the book's files, kept so that a
// second use need not decode it again.
struct Picture {
  std::string file;
  int width = 0, height = 0;
  std::string caption;  // UTF-8
};

// Writes the pages' markup for one form of the export.
class Exporter {
 public:
  // The reader and the container are held by reference and must outlive the exporter.
  Exporter(Reader& reader, const BookContainer& container, ExportForm form)
      : r_(reader), container_(container), form_(form) {}

  // Pages come before the contents because AddPage fills headings_, which PageList and NavDocument
  // look up. The finished book is moved out at the end, so an Exporter runs once.
  ExportedBook Run() {
    // The title is read first since every page's document title uses it.
    book_.title = PlainText(GetMessage(r_, kMessageBookTitle));
    book_.bookCode = r_.directory.bookCode;
    pages_ = BookPages(r_);
    // Filled before the first page is written, so that links to later pages are recognised as
    // well.
    for (const std::int16_t p : pages_) exported_.insert(p);
    // Reading order: the start page, the contents, the book's pages, the history page; the
    // about page closes the book as its colophon.
    for (const std::int16_t p : pages_)
      if (p != kAboutPage) AddPage(p);
    AddPage(kAboutPage);
    std::string index = IndexList();
    book_.files.push_back({"estilo.css", "text/css", ToBytes(kStyleSheet), ""});
    if (form_ == ExportForm::html)
      book_.files.push_back({"index.html", "text/html", ToBytes(IndexPage(index)), ""});
    else
      book_.files.push_back(
          {"nav.xhtml", "application/xhtml+xml", ToBytes(NavDocument(index)), "nav"});
    return std::move(book_);
  }

 private:
  static constexpr std::int16_t kAboutPage = -2;

  bool Xhtml() const { return form_ == ExportForm::epub; }
  std::string Extension() const { return Xhtml() ? ".xhtml" : ".html"; }
  std::string PageFile(int page) const { return PageId(page) + Extension(); }
  // Names both the file and the section's id within it: page 3 in HTML form gives
  // pagina-3.html#pagina-3.
  std::string PageHref(int page) const { return PageFile(page) + "#" + PageId(page); }
  // Takes the tag name with its attributes but without brackets; XHTML needs the closing slash.
  std::string Void(std::string_view tag) const {
    return std::string("<").append(tag).append(Xhtml() ? "/>" : ">");
  }

  // The title is escaped here, while the body must already be finished markup.
  std::string Document(const std::string& title, const std::string& body) const {
    std::string d;
    if (Xhtml()) d += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    d += "<!DOCTYPE html>\n";
    d += Xhtml() ? "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                   "xmlns:epub=\"http://www.idpf.org/2007/ops\" lang=\"es\" xml:lang=\"es\">\n"
                 : "<html lang=\"es\">\n";
    d += "<head>\n" + Void("meta charset=\"utf-8\"") + "\n<title>" + Escape(title) + "</title>\n" +
         Void("link rel=\"stylesheet\" href=\"estilo.css\"") + "\n</head>\n";
    d += "<body>\n" + body + "</body>\n</html>\n";
    return d;
  }

  // The title strip's text: the section's title, after the page number on the book's pages.
  std::string Heading(std::int16_t page) {
    // The history page's strip holds no title of its own.
    if (page == kHistoryPage) return "Página de la historia";
    // The menu mode is put back after the section lookup, so that making a heading leaves the
    // reader's mode as it was.
    const auto menuMode = r_.state.menuMode;
    const int section = SectionOfPage(r_, page);
    r_.state.menuMode = menuMode;
    const std::string title = PlainText(
        GetMessage(r_, r_.directory.sectionTable[static_cast<std::size_t>(section)].titleMessage));
    // Pages outside 1..lastPage carry no number; without a title the page id stands in, so the
    // heading is never empty.
    if (page < 1 || page > r_.directory.lastPage) return title.empty() ? PageId(page) : title;
    const std::string number =
        PlainText(GetMessage(r_, kMessagePageLabel)) + " " + std::to_string(page);
    return title.empty() ? number : number + ": " + title;
  }

  // Text is escaped before the tags go round it, and the tags nest as em inside strong inside a. A
  // link to a page outside the export stays plain text, so no reference points at a missing file.
  std::string Runs(const std::vector<TextRun>& runs, bool links) const {
    std::string out;
    for (const TextRun& run : runs) {
      std::string text = Escape(run.text);
      if (run.emphasis) text = "<em>" + text + "</em>";
      if (run.strong) text = "<strong>" + text + "</strong>";
      if (links && run.link && exported_.contains(*run.link))
        text = "<a href=\"" + PageHref(*run.link) + "\">" + text + "</a>";
      out += text;
    }
    return out;
  }

  // Gives no markup when the picture cannot be loaded, so the page simply goes on without it.
  std::string PictureMarkup(int n) {
    const Picture* p = LoadPicture(n);
    if (p == nullptr) return {};
    std::string img = "<img src=\"" + p->file + "\" alt=\"" + Escape(p->caption) + "\" width=\"" +
                      std::to_string(p->width) + "\" height=\"" + std::to_string(p->height) + "\"";
    // img starts with its own bracket, which substr(1) drops because Void adds both brackets.
    std::string out = "<figure>\n" + Void(img.substr(1)) + "\n";
    if (!p->caption.empty()) out += "<figcaption>" + Escape(p->caption) + "</figcaption>\n";
    return out + "</figure>\n";
  }

  // The colours the page's pictures show in: the standard palette with the section's colour
  // set, as the reader loads them before it draws the page on a VGA screen, and the DAC colours
  // the page's text sets, which change the pictures already drawn too.
  PictureColours PageColours(std::int16_t page, const std::vector<DacColour>& dacColours) {
    const auto menuMode = r_.state.menuMode;
    const int section = SectionOfPage(r_, page);
    r_.state.menuMode = menuMode;
    // The order matters: the page's own DAC colours go last, so that neither the palette nor the
    // colour set loaded before can overwrite them.
    LoadStandardPalette(r_, true);
    SelectColourSet(r_, r_.directory.sectionTable[static_cast<std::size_t>(section)].scheme);
    ApplyColourSet(r_);
    for (const DacColour& d : dacColours)
      graph::SetRGBPalette(r_.machine.graph, d.index, d.red, d.green, d.blue);
    // The result is read back from the graphics state after all three steps, one entry per colour
    // number.
    PictureColours colours{};
    for (std::size_t c = 0; c < colours.size(); ++c) {
      const graph::Rgb8 rgb = graph::ShownColour(r_.machine.graph, static_cast<int>(c));
      colours[c] = {rgb.r, rgb.g, rgb.b};
    }
    return colours;
  }

  // The picture of the book file in the page's colours, decoded and added to the files once for
  // each palette it is shown in.
  const Picture* LoadPicture(int n) {
    // The colours are part of the key: the same picture on two pages with equal colours shares one
    // file, while different colours make a second file.
    const auto key = std::pair{n, pageColours_};
    if (const auto it = pictures_.find(key); it != pictures_.end()) return &it->second;
    const auto chunk = static_cast<std::size_t>(n);
    // Picture numbers index the chunks directly and chunk 0 is not used. A negative n turns into a
    // huge index, but the test of n itself has already refused it.
    if (n < 1 || chunk >= container_.pictureChunks.size()) return nullptr;
    const std::optional<PictureImage> image = DecodePicture(container_.pictureChunks[chunk]);
    if (!image) return nullptr;
    // Counted only after decoding succeeded. The first file of picture 3 is dibujo-3.png, the
    // second, in other colours, dibujo-3-2.png.
    const int copy = ++copies_[n];
    Picture p{"imagenes/dibujo-" + std::to_string(n) +
                  (copy > 1 ? "-" + std::to_string(copy) : std::string()) + ".png",
              image->width, image->height, image->caption ? PlainText(*image->caption) : ""};
    book_.files.push_back({p.file, "image/png", EncodePicturePng(*image, pageColours_), ""});
    // A std::map does not move its elements when others are added, so the pointer stays good for
    // later calls.
    return &pictures_.emplace(key, std::move(p)).first->second;
  }

  // The entries of a menu: links to their pages, or on a grid the popup group of each entry.
  std::string Menu(const std::vector<const PageBlock*>& entries, int menuMode) {
    const bool grid = menuMode == kGridMenu;
    const std::vector<std::vector<std::string>> groups =
        grid ? PopupGroups(r_) : std::vector<std::vector<std::string>>{};
    // The second menu of a page is labelled with a 2 and so on, which keeps the navigation labels
    // on one page distinct.
    std::string out = "<nav aria-label=\"Menú" +
                      (++menus_ > 1 ? " " + std::to_string(menus_) : std::string()) + "\">\n<ul>\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      out += "<li>" + Runs(entries[i]->runs, !grid);
      // The group's lines after its title line, as one item of a list of their own.
      std::string group;
      // Starts at 1 to pass over the title line and skips empty lines: title, a, empty, b gives "a
      // b". An entry beyond the last group gets no sublist.
      for (std::size_t k = 1; grid && i < groups.size() && k < groups[i].size(); ++k)
        if (!groups[i][k].empty()) group += (group.empty() ? "" : " ") + groups[i][k];
      if (!group.empty()) out += "\n<ul>\n<li>" + Escape(group) + "</li>\n</ul>\n";
      out += "</li>\n";
    }
    return out + "</ul>\n</nav>\n";
  }

  // Entries that follow one another are gathered and written as one menu when another kind of
  // block, or the end of the page, arrives.
  std::string Body(const PageContent& content) {
    std::string out;
    // Holds pointers into content.blocks, which stays unchanged during the loop.
    std::vector<const PageBlock*> entries;
    // Does nothing without waiting entries, so ordinary blocks produce no empty menus.
    const auto flush = [&] {
      if (!entries.empty()) out += Menu(entries, content.menuMode);
      entries.clear();
    };
    for (const PageBlock& b : content.blocks) {
      if (b.kind == BlockKind::entry) {
        entries.push_back(&b);
        continue;
      }
      // Must come before the block's own markup, or the menu would land after the text that
      // follows it.
      flush();
      switch (b.kind) {
        case BlockKind::heading:
          out += "<h2>" + Runs(b.runs, true) + "</h2>\n";
          break;
        case BlockKind::centred:
          out += "<p class=\"centrado\">" + Runs(b.runs, true) + "</p>\n";
          break;
        case BlockKind::picture:
          out += PictureMarkup(b.picture);
          break;
        default:
          out += "<p>" + Runs(b.runs, true) + "</p>\n";
      }
    }
    // Writes a menu that ends the page, which no later block would flush.
    flush();
    return out;
  }

  void AddPage(std::int16_t page) {
    // Menu numbering starts afresh on each page.
    menus_ = 0;
    // The page is the one shown while it is exported: messages take its chapter's key.
    r_.state.currentPage = page;
    const PageContent content = ReadPageContent(r_, page);
    // Must be set before Body runs, because LoadPicture takes its colours from pageColours_ and
    // not from an argument.
    pageColours_ = PageColours(page, content.dacColours);
    const std::string heading = Heading(page);
    std::string body = Body(content);
    if (page == kHistoryPage)
      body +=
          "<div role=\"note\">\n<p>En el lector, esta página lleva de vuelta, con Retroceso, "
          "a las páginas de menú que se dejaron siguiendo un enlace.</p>\n</div>\n";
    const std::string id = PageId(page);
    std::string section = "<section id=\"" + id + "\" aria-labelledby=\"titulo-" + id + "\"";
    if (Xhtml() && page == kAboutPage) section += " epub:type=\"colophon\"";
    section +=
        ">\n<h1 id=\"titulo-" + id + "\">" + Escape(heading) + "</h1>\n" + body + "</section>\n";
    std::string main = "<main>\n" + section + "</main>\n";
    // An HTML page gets a link back to index.html; in the EPUB the navigation document serves for
    // that.
    if (!Xhtml())
      main = "<nav aria-label=\"Libro\"><p><a href=\"index.html\">" + Escape(book_.title) +
             "</a></p></nav>\n" + main;
    book_.files.push_back({PageFile(page), Xhtml() ? "application/xhtml+xml" : "text/html",
                           ToBytes(Document(heading + " · " + book_.title, main)), ""});
    // The spine grows in the order of the AddPage calls, so Run's order is the reading order.
    book_.spine.push_back(PageFile(page));
    headings_[page] = heading;
  }

  // The index messages as the contents: each a link to its page.
  std::string IndexList() {
    std::string items;
    const MessageArea& m = r_.messages;
    // A first index number below 1 ends the loop at once and leaves the contents empty.
    for (int n = m.indexRangeFirst; n >= 1 && n <= m.indexRangeLast; ++n) {
      const std::vector<TextRun> runs = ReadMarkupRuns(GetMessage(r_, n));
      std::optional<std::int16_t> target;
      std::string text;
      for (const TextRun& run : runs) {
        // The first link in a message decides its target; later links add only their text.
        if (run.link && !target) target = run.link;
        text += run.text;
      }
      // Messages without a link, without text or with a target outside the export are left out.
      if (!target || !exported_.contains(*target) || text.empty()) continue;
      items += "<li><a href=\"" + PageHref(*target) + "\">" + Escape(text) + "</a></li>\n";
    }
    return items;
  }

  // Uses at, which throws for a page that has no heading yet, so it may run only after AddPage has
  // handled every page.
  std::string PageList() const {
    std::string items;
    for (const std::int16_t p : pages_)
      items += "<li><a href=\"" + PageHref(p) + "\">" + Escape(headings_.at(p)) + "</a></li>\n";
    return items;
  }

  // Without index entries the index block is dropped whole, but the list of pages remains.
  std::string IndexPage(const std::string& index) const {
    std::string body = "<main>\n<h1>" + Escape(book_.title) + "</h1>\n";
    if (!index.empty())
      body += "<nav aria-label=\"Índice\">\n<h2>Índice</h2>\n<ul>\n" + index + "</ul>\n</nav>\n";
    body += "<nav aria-label=\"Páginas\">\n<h2>Páginas</h2>\n<ul>\n" + PageList() +
            "</ul>\n</nav>\n</main>\n";
    return Document(book_.title, body);
  }

  // The table of contents falls back to the list of pages when the index is empty, since an EPUB
  // contents list needs at least one entry.
  std::string NavDocument(const std::string& index) const {
    std::string toc = index.empty() ? PageList() : index;
    std::string pageList;
    for (int p = 1; p <= r_.directory.lastPage; ++p)
      pageList += "<li><a href=\"" + PageHref(p) + "\">" + std::to_string(p) + "</a></li>\n";
    std::string body = "<nav epub:type=\"toc\" id=\"toc\">\n<h1>" + Escape(book_.title) +
                       "</h1>\n<ol>\n" + toc + "</ol>\n</nav>\n";
    // A book without numbered pages gets no page list, as an empty list would not be valid there.
    if (!pageList.empty())
      body += "<nav epub:type=\"page-list\" hidden=\"hidden\">\n<h2>Páginas</h2>\n<ol>\n" +
              pageList + "</ol>\n</nav>\n";
    // Both landmarks look up headings, so page -1 and the about page must have been added before.
    body +=
        "<nav epub:type=\"landmarks\" hidden=\"hidden\">\n<h2>Partes</h2>\n<ol>\n"
        "<li><a epub:type=\"bodymatter\" href=\"" +
        PageHref(-1) + "\">" + Escape(headings_.at(-1)) +
        "</a></li>\n<li><a epub:type=\"colophon\" href=\"" + PageHref(kAboutPage) + "\">" +
        Escape(headings_.at(kAboutPage)) + "</a></li>\n</ol>\n</nav>\n";
    return Document(book_.title, body);
  }

  Reader& r_;
  const BookContainer& container_;
  ExportForm form_;
  ExportedBook book_;
  std::vector<std::int16_t> pages_;
  // The pages a link may point to; Runs and IndexList both ask it.
  std::set<int> exported_;
  std::map<std::pair<int, PictureColours>, Picture> pictures_;
  std::map<int, int> copies_;  // the files made of each picture
  PictureColours pageColours_{};
  // Page headings by page number, filled by AddPage for the lists written afterwards.
  std::map<int, std::string> headings_;
  int menus_ = 0;
};

}  // namespace

// Serves as section id and as file name stem, so links and files agree: 2 gives pagina-2 and -2
// gives pagina-m2.
std::string PageId(int page) {
  return "pagina-" + (page < 0 ? "m" + std::to_string(-page) : std::to_string(page));
}

// The reader is changed by the export: its current page is left at the about page, and its palette
// at that page's colours.
ExportedBook ExportBook(Reader& reader, const BookContainer& container, ExportForm form) {
  return Exporter(reader, container, form).Run();
}

}  // namespace lector
