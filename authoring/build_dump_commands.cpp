// cpzbuild SRC OUT and cpzdump BOOK OUT.
#include <exception>

#include "authoring/authoring_error.h"
#include "authoring/book_build.h"
#include "authoring/book_dump.h"
#include "authoring/tool_commands.h"

namespace lector {

int RunCpzbuild(std::span<const std::string> args, std::ostream&, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: cpzbuild SRC OUT\n  compiles the book source directory SRC into the book "
           "directory OUT\n";
    return 2;
  }
  try {
    WriteBookFiles(BuildBook(args[0]), args[1]);
  } catch (const std::exception& e) {
    err << "cpzbuild: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

int RunCpzdump(std::span<const std::string> args, std::ostream&, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: cpzdump BOOK OUT\n  turns the book directory BOOK into the source directory "
           "OUT\n";
    return 2;
  }
  try {
    DumpBook(args[0], args[1]);
  } catch (const std::exception& e) {
    err << "cpzdump: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace lector
