// lector: the reader on the stand-in PC, in a window or headless under a script.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "book/book_identity.h"
#include "host/options.h"
#include "host/run.h"
#include "host/standard_options.h"
#include "installed_book.h"
#include "shell/start_up.h"

namespace {

// Turns the command line into a run of the reader. A standard option such as --help is answered
// first and ends the program at once. Otherwise the arguments, given a default book when the
// program's own path can be read, go to RunHosted along with the function that runs the reader and
// the one that names a book's data folder.
const std::string kUsage =
    std::string(
        "usage: lector [host options] [reader options]\n"
        "reader options:\n"
        "  /V                      on a VGA, the detected mode (640 x 480) instead of "
        "640 x 350\n"
        "  /DELAY=N                seconds without a key before the title screen (10 or "
        "more;\n"
        "                          otherwise 300)\n"
        "  /NOTAS=DIR              the DOS folder of the notes\n"
        "  /O                      read the options file 15.CFG (the --data folder's, else the\n"
        "                          book's)\n"
        "  /NOSON                  no music and no sound menu\n") +
    lector::host::kHostOptionsHelp +
    "  --help, --version       this text, or the version of lector\n"
    "Without --book, lector reads the book in the current folder, or else the demo book\n"
    "installed with it.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto code = lector::host::AnswerStandardOption(args, "lector", kUsage, std::cout))
    return *code;
  std::error_code ec;
  // The overload with an error code reports a failed read of the link in `ec` and does not throw;
  // the arguments then go on unchanged, since WithDefaultBook needs the program's path.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return lector::host::RunHosted(ec ? args : lector::app::WithDefaultBook(args, self),
                                 lector::RunReader, lector::BookDataName);
}
