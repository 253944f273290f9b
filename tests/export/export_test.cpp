// The export of the demo book, read back: each page a section with its id, the markup codes as
// HTML elements, menus as navigation lists, the grid's popup groups nested, pictures with their
// captions, the history page as a note, the about page as the colophon, and the EPUB's
// container, page list and spine.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "authoring/book_export.h"
#include "authoring/book_reading.h"
#include "authoring/files.h"
#include "authoring/zip_writer.h"
#include "reader/reader.h"

namespace lector {
namespace {

// Exports the demo book in memory and returns each file's bytes under its name, so tests look
// pages up by path. Two files of one name would leave just the later one. The strings are copies,
// which outlive the local machine and reader.
std::map<std::string, std::string> Export(ExportForm form) {
  Machine machine;
  // Set before the book is opened, because OpenBookForReading is handed nothing but the reader
  // built on this machine.
  machine.dos.bookDirectory = LECTOR_DEMO_BOOK;
  Reader r(machine);
  OpenBookForReading(r);
  const BookContainer container =
      ReadBookContainer(ReadWholeFile(std::string(LECTOR_DEMO_BOOK) + "/15.cpz"));
  std::map<std::string, std::string> files;
  // The loop runs over a data member of the returned temporary, which keeps the whole result alive
  // until the loop ends.
  for (const ExportFile& f : ExportBook(r, container, form).files)
    files[f.name] = std::string(f.data.begin(), f.data.end());
  return files;
}

// The export runs at the first call and is kept for the rest of the process, so the tests share
// one result and may hold references into it.
const std::map<std::string, std::string>& Html() {
  static const auto files = Export(ExportForm::html);
  return files;
}

const std::map<std::string, std::string>& Epub() {
  static const auto files = Export(ExportForm::epub);
  return files;
}

TEST(Export, EveryPageIsASectionWithItsIdInSpanish) {
  // Takes in both negative pages, 0, ordinary pages and 1000, which lies beyond the gap after 71.
  for (const int page : {-2, -1, 0, 1, 21, 71, 1000}) {
    const std::string id = PageId(page);
    // Has to stop the test here, as at() below throws for a missing name.
    ASSERT_TRUE(Html().contains(id + ".html")) << id;
    const std::string& html = Html().at(id + ".html");
    EXPECT_NE(html.find("<html lang=\"es\">"), std::string::npos) << id;
    // The tag is left open after the id, so further attributes may follow it.
    EXPECT_NE(html.find("<section id=\"" + id + "\""), std::string::npos) << id;
  }
  // A minus sign becomes the letter m in ids and file names.
  EXPECT_EQ(PageId(-1), "pagina-m1");
  EXPECT_EQ(PageId(-2), "pagina-m2");
  EXPECT_FALSE(Html().contains("pagina-72.html"));
}

TEST(Export, PagesShowTheirMarkupAsHtml) {
  const struct {
    const char* file;
    const char* what;
    // Must match byte for byte, line breaks included; a row may stop inside a tag to leave the
    // rest of it open.
    const char* markup;
  } cases[] = {
      {"pagina-21.html", "the title strip with the page number",
       "<h1 id=\"titulo-pagina-21\">Pág. 21: "},
      {"pagina-1.html", "a heading band", "<h2>Cómo usar este manual</h2>"},
      {"pagina-m1.html", "code 15 as strong", "<strong>AvPág</strong>"},
      {"pagina-38.html", "code 16 as emphasis", "<em>cursiva</em>"},
      {"pagina-38.html", "a link in the text",
       "<a href=\"pagina-35.html#pagina-35\">el archivo</a>"},
      {"pagina-38.html", "a centred line", "<p class=\"centrado\">centrada en la columna</p>"},
      {"pagina-0.html", "a menu page as a navigation list",
       "<nav aria-label=\"Menú\">\n<ul>\n<li><a href=\"pagina-1.html#pagina-1\">Primeros pasos: "
       "teclas, ratón y arranque</a></li>"},
      {"pagina-41.html", "a menu entry to page -1",
       "<li><a href=\"pagina-m1.html#pagina-m1\">La portada</a></li>"},
      {"pagina-44.html", "a grid entry with its popup group nested",
       "<li>AvPág: página siguiente\n<ul>\n<li>Pasa a la página siguiente, también en los menús. "
       "En la última página no hace nada.</li>\n</ul>\n</li>"},
      {"pagina-45.html", "entries that choose a style are no links",
       "<li>Primera letra de la lista</li>"},
      {"pagina-56.html", "the picture a figure places", "<img src=\"imagenes/dibujo-14"},
      {"pagina-60.html", "a figure's title as a heading", "<h2>Las teclas</h2>"},
      {"pagina-70.html", "the diagram's picture", "<img src=\"imagenes/dibujo-14"},
      {"pagina-70.html", "the diagram's labels as a menu with their explanations",
       "<li>Cúpula\n<ul>\n<li>El techo de la linterna, de cobre, con su veleta.</li>\n</ul>\n"
       "</li>"},
      {"pagina-1000.html", "the history page as a note", "<div role=\"note\">"},
      {"pagina-1000.html", "the history page's own heading",
       "<h1 id=\"titulo-pagina-1000\">Página de la historia</h1>"},
  };
  // A wrong row doesn't stop the others, and its message prints the whole page.
  for (const auto& c : cases)
    EXPECT_NE(Html().at(c.file).find(c.markup), std::string::npos)
        << c.file << ": " << c.what << "\n"
        << Html().at(c.file);
}

TEST(Export, PicturesArePngFilesWithTheirCaptions) {
  const std::string& page = Html().at("pagina-50.html");
  const std::size_t img = page.find("<img src=\"imagenes/dibujo-1.png\" alt=\"");
  ASSERT_NE(img, std::string::npos) << page;
  // Skips the five characters of alt=" to land on the caption's first character; the next quote
  // ends it.
  const std::size_t alt = page.find("alt=\"", img) + 5;
  const std::string caption = page.substr(alt, page.find('"', alt) - alt);
  EXPECT_FALSE(caption.empty());
  // The caption is compared as written in the attribute, so both places must escape it alike.
  EXPECT_NE(page.find("<figcaption>" + caption + "</figcaption>"), std::string::npos);
  ASSERT_TRUE(Html().contains("imagenes/dibujo-1.png"));
  EXPECT_TRUE(Html().at("imagenes/dibujo-1.png").starts_with("\x89PNG\r\n\x1a\n"));
  // A second page refers to the same picture file.
  EXPECT_NE(Html().at("pagina-29.html").find("imagenes/dibujo-1.png"), std::string::npos);
}

// The picture of page 50 shows in the reader's VGA palette with the section's colour set 0:
// colour 7 is its page colour (45, 45, 45 of 63), colour 8 its text colour (black).
TEST(Export, PicturesTakeThePaletteOfTheirPage) {
  const std::string& png = Html().at("imagenes/dibujo-1.png");
  const std::size_t plte = png.find("PLTE");
  ASSERT_NE(plte, std::string::npos);
  // The entries follow the four letters of the chunk type, three bytes each: colour 7 starts at
  // plte + 4 + 21.
  const auto colour = [&](std::size_t c) { return png.substr(plte + 4 + 3 * c, 3); };
  // 45 of 63 scales to 182 of 255, which is b6 in hex.
  EXPECT_EQ(colour(7), "\xb6\xb6\xb6");
  // Built by length, because a literal of zero bytes would compare as an empty string.
  EXPECT_EQ(colour(8), std::string(3, '\0'));
  EXPECT_EQ(colour(15), "\xff\xff\xff");
}

TEST(Export, TheIndexListIsTheContents) {
  const std::string& index = Html().at("index.html");
  EXPECT_NE(index.find("<h1>Lector 15</h1>"), std::string::npos);
  EXPECT_NE(index.find("<nav aria-label=\"Índice\">"), std::string::npos) << index;
  const std::string& nav = Epub().at("nav.xhtml");
  EXPECT_NE(nav.find("<nav epub:type=\"toc\" id=\"toc\">"), std::string::npos);
}

TEST(Export, TheEpubHasAPageListTheColophonAndXhtmlPages) {
  const std::string& nav = Epub().at("nav.xhtml");
  const std::size_t list = nav.find("<nav epub:type=\"page-list\"");
  ASSERT_NE(list, std::string::npos);
  // Searching from the start of the page list keeps a link in an earlier list from satisfying
  // this.
  EXPECT_NE(nav.find("<li><a href=\"pagina-21.xhtml#pagina-21\">21</a></li>", list),
            std::string::npos);
  EXPECT_NE(nav.find("<li><a href=\"pagina-71.xhtml#pagina-71\">71</a></li>", list),
            std::string::npos);
  const std::string& about = Epub().at("pagina-m2.xhtml");
  // An XML declaration may stand only at the very start of a document, so finding it somewhere
  // isn't enough.
  EXPECT_TRUE(about.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  EXPECT_NE(about.find("epub:type=\"colophon\""), std::string::npos);
  EXPECT_NE(about.find("xml:lang=\"es\""), std::string::npos);
}

TEST(Zip, TheFirstEntryIsStoredAtTheStartAndTheDirectoryCountsAll) {
  // The last field chooses deflate. EPUB wants mimetype first and uncompressed, so that its bytes
  // can be read at a fixed place.
  const Bytes zip = WriteZip({{"mimetype", {'a', 'b'}, false}, {"b/c.txt", Bytes(500, 'x'), true}});
  const std::string text(zip.begin(), zip.end());
  EXPECT_TRUE(text.starts_with("PK\x03\x04"));
  EXPECT_EQ(zip[8], 0);  // stored
  // A local header has 30 fixed bytes, then the name; with no extra field the data follows at
  // once, so eight letters of name and two of data make ten.
  EXPECT_EQ(text.substr(30, 10), "mimetypeab");
  // Searched from the back, since the end record closes the archive.
  const std::size_t end = text.rfind("PK\x05\x06");
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(zip[end + 10], 2);  // entries in the directory
  EXPECT_LT(zip.size(), 500u);  // the repeated text is deflated
}

}  // namespace
}  // namespace lector
