// WriteHtmlExport and WriteEpubExport: the export's files into a folder, or into an EPUB 3
// container (mimetype first and stored, then the container file, the package document and the
// content) with a fixed modification date and an identifier taken from the content, so that the
// same book always gives the same file.
#include <cstdint>
#include <cstdio>
#include <string>

#include "authoring/authoring_error.h"
#include "authoring/book_export.h"
#include "authoring/files.h"
#include "authoring/zip_writer.h"

namespace lector {

namespace {

// Puts a finished export on disk in one of two shapes. The HTML form writes each file under the
// target folder; the EPUB form wraps the same files with a container file and a generated package
// document, builds the whole archive in memory and writes it at once. The manifest and the spine
// of the package refer to each other through ItemId, and the identifier is hashed from the file
// contents, so equal content gives an equal identifier.
constexpr std::string_view kContentFolder = "EPUB/";
// The full path here repeats the content folder and the package's name as WriteEpubExport joins
// them; change them together or a reading system cannot find the package.
constexpr std::string_view kContainer =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
    "<rootfiles>\n"
    "<rootfile full-path=\"EPUB/package.opf\" media-type=\"application/oebps-package+xml\"/>\n"
    "</rootfiles>\n"
    "</container>\n";
constexpr std::string_view kModified = "2026-01-01T00:00:00Z";

std::string XmlEscape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else
      out += c;
  }
  return out;
}

// A manifest id for a file name: letters, digits and "-".
std::string ItemId(const std::string& name) {
  // The prefix makes the id start with a letter, since an XML id cannot start with a digit:
  // "12.png" becomes "f-12-png". Two names that differ only in punctuation would share an id.
  std::string id = "f-";
  for (const char c : name) id += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '-';
  return id;
}

// A name-based UUID (version 5 form) from two FNV-1a hashes of the content.
std::string ContentUuid(const ExportedBook& book) {
  // The second hash starts from another value and also takes in the upper half of the first, so
  // the two differ. Only file data counts, in list order; names and title do not.
  std::uint64_t a = 14695981039346656037ULL, b = 1099511628211ULL ^ a;
  for (const ExportFile& f : book.files)
    for (const std::uint8_t byte : f.data) {
      a = (a ^ byte) * 1099511628211ULL;
      b = (b ^ byte ^ (a >> 32)) * 1099511628211ULL;
    }
  // These four bits print as the first digit of the third group, which is therefore 5; the line
  // below makes the fourth group start with 8, 9, a or b.
  a = (a & ~0xF000ULL) | 0x5000ULL;              // version 5
  b = (b & ~(0xC0ULL << 56)) | (0x80ULL << 56);  // RFC 4122 variant
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                static_cast<unsigned>(b >> 48),
                static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFULL));
  return text;
}

std::string PackageDocument(const ExportedBook& book) {
  std::string opf =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
      "unique-identifier=\"identificador\" xml:lang=\"es\">\n"
      "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
      "<dc:identifier id=\"identificador\">urn:uuid:" +
      ContentUuid(book) + "</dc:identifier>\n<dc:title>" + XmlEscape(book.title) +
      "</dc:title>\n<dc:language>es</dc:language>\n"
      "<dc:source id=\"fuente\">" +
      XmlEscape(book.title) + " (" + XmlEscape(book.bookCode) +
      ".cpz)</dc:source>\n"
      "<meta refines=\"#fuente\" property=\"source-of\">pagination</meta>\n"
      "<meta property=\"dcterms:modified\">" +
      std::string(kModified) + "</meta>\n</metadata>\n<manifest>\n";
  for (const ExportFile& f : book.files) {
    opf += "<item id=\"" + ItemId(f.name) + "\" href=\"" + XmlEscape(f.name) + "\" media-type=\"" +
           f.mediaType + "\"";
    if (!f.properties.empty()) opf += " properties=\"" + f.properties + "\"";
    opf += "/>\n";
  }
  opf += "</manifest>\n<spine>\n";
  // An itemref resolves only if its page is also among the book's files, as the manifest is made
  // from those alone.
  for (const std::string& page : book.spine) opf += "<itemref idref=\"" + ItemId(page) + "\"/>\n";
  return opf + "</spine>\n</package>\n";
}

Bytes ToBytes(std::string_view text) {
  return {text.begin(), text.end()};
}

}  // namespace

void WriteHtmlExport(const ExportedBook& book, const std::filesystem::path& dir) {
  std::error_code ec;
  for (const ExportFile& f : book.files) {
    const std::filesystem::path path = dir / f.name;
    // A file name may contain folders of its own, so the parent is made for each file; one that
    // exists already is no error.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) throw AuthoringError(path.parent_path().string() + ": cannot be made");
    WriteWholeFile(path, f.data);
  }
}

void WriteEpubExport(const ExportedBook& book, const std::filesystem::path& epub) {
  std::vector<ZipEntry> entries;
  entries.push_back({"mimetype", ToBytes("application/epub+zip"), false});
  entries.push_back({"META-INF/container.xml", ToBytes(kContainer), true});
  entries.push_back(
      {std::string(kContentFolder) + "package.opf", ToBytes(PackageDocument(book)), true});
  // PNG data is already deflated, so pictures are stored as they are and the rest is compressed.
  for (const ExportFile& f : book.files)
    entries.push_back({std::string(kContentFolder) + f.name, f.data, f.mediaType != "image/png"});
  WriteWholeFile(epub, WriteZip(entries));
}

}  // namespace lector
