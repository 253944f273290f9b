// cpzexport BOOK OUT.epub | cpzexport BOOK --html DIR: the book read by the reader's own code on a
// VGA screen, and written as an EPUB 3 book or a folder of HTML5 pages.
#include <filesystem>

#include "authoring/authoring_error.h"
#include "authoring/book_export.h"
#include "authoring/book_reading.h"
#include "authoring/files.h"
#include "authoring/reading_run.h"
#include "authoring/tool_commands.h"
#include "host/standard_options.h"
#include "reader/reader.h"

namespace lector {
namespace {

// Turns a command line into one export run. ParseExportOptions settles the book folder, the target
// and the form. RunExport then reads the book in two ways, as a container taken straight from its
// file and through a Reader on a Machine, and gives both to ExportBook, whose result goes to one
// of two writers. RunCpzexport joins these steps and decides the exit code.
constexpr const char* kUsage =
    "usage: cpzexport BOOK OUT.epub\n"
    "       cpzexport BOOK --html DIR\n"
    "  BOOK               the book directory (15.cpz and its chapter files)\n"
    "  OUT.epub           an EPUB 3 book: one section a page (id pagina-N, pagina-m1 and\n"
    "                     pagina-m2 for pages -1 and -2), the pictures as PNG files, the\n"
    "                     book's index as the contents, its page numbers as the page list\n"
    "                     and page -2 as the colophon\n"
    "  --html DIR         the same pages as HTML5 files in DIR (made if missing), with\n"
    "                     DIR/index.html holding the contents\n"
    "  --help, --version  this text, or the version of cpzexport\n";

struct ExportOptions {
  std::string book;
  std::filesystem::path out;
  ExportForm form = ExportForm::epub;
};

// The options; nothing when they are bad, with the reason in `error` when there is more to say
// than the usage.
std::optional<ExportOptions> ParseExportOptions(std::span<const std::string> args,
                                                std::string& error) {
  ExportOptions o;
  std::vector<std::string> plain;
  bool html = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The next argument is taken as the folder whatever it looks like. A second --html, or one at
    // the very end, falls to the branch below and is refused.
    if (args[i] == "--html" && i + 1 < args.size() && !html) {
      html = true;
      o.out = args[++i];
    } else if (args[i].starts_with("-")) {
      error =
          args[i] == "--html" ? "--html takes the folder to write" : "unknown option " + args[i];
      return std::nullopt;
    } else {
      plain.push_back(args[i]);
    }
  }
  // With --html the folder has already been used up, so only BOOK is left here; without it, BOOK
  // and OUT.epub are. A wrong count leaves the error empty, and the caller prints the usage alone.
  if (plain.size() != (html ? 1u : 2u)) return std::nullopt;
  o.book = plain[0];
  if (html) {
    o.form = ExportForm::html;
  } else {
    o.out = plain[1];
  }
  return o;
}

void RunExport(const ExportOptions& o) {
  const BookContainer container =
      ReadBookContainer(ReadWholeFile(std::filesystem::path(o.book) / std::string(kBookFileName)));
  Machine machine;
  // The reader finds the book through this folder, so it is set before the book is opened.
  machine.dos.bookDirectory = o.book;
  Reader r(machine);
  OpenBookForReading(r);
  const ExportedBook book = ExportBook(r, container, o.form);
  if (o.form == ExportForm::html)
    WriteHtmlExport(book, o.out);
  else
    WriteEpubExport(book, o.out);
}

}  // namespace

int RunCpzexport(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  // Answered before parsing, so --help needs no BOOK.
  if (const auto code = host::AnswerStandardOption(args, "cpzexport", kUsage, out)) return *code;
  std::string error;
  const std::optional<ExportOptions> options = ParseExportOptions(args, error);
  if (!options) {
    if (!error.empty()) err << "cpzexport: " << error << '\n';
    err << kUsage;
    return 2;
  }
  return RunReportingFailures("cpzexport", err, [&] { RunExport(*options); });
}

}  // namespace lector
