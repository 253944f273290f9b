// The book exported for other readers: every page the reader can show as one HTML section, the
// pictures as PNG files, the index as the table of contents, and page −2 as the colophon. The
// same files make a folder of HTML5 pages and, as XHTML with a package around them, an EPUB 3
// book. The content of each page is read by the page-content reading of the tools.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "authoring/book_container.h"

namespace lector {

struct Reader;

enum class ExportForm { html, epub };

struct ExportFile {
  std::string name;  // relative to the folder, or to the EPUB's content folder
  std::string mediaType;
  Bytes data;
  std::string properties;  // EPUB manifest properties ("nav"), when any
};

struct ExportedBook {
  std::string title;     // UTF-8
  std::string bookCode;  // the book's two-character code
  std::vector<ExportFile> files;
  std::vector<std::string> spine;  // the pages' file names in reading order
};

// The section id of a page: "pagina-N", with "m1" and "m2" for pages −1 and −2.
std::string PageId(int page);

// Reads every page of the book opened in `reader` (OpenBookForReading) and the pictures of its
// book file, and makes the files of the export in the given form.
ExportedBook ExportBook(Reader& reader, const BookContainer& container, ExportForm form);

// cpzexport BOOK --html DIR: the HTML files written into DIR (made if missing).
void WriteHtmlExport(const ExportedBook& book, const std::filesystem::path& dir);
// cpzexport BOOK OUT.epub: the EPUB 3 container with the XHTML files.
void WriteEpubExport(const ExportedBook& book, const std::filesystem::path& epub);

}  // namespace lector
