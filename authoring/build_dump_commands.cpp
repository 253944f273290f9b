// cpzbuild SRC OUT and cpzdump BOOK OUT.
#include <exception>
#include <optional>
#include <string_view>

#include "authoring/authoring_error.h"
#include "authoring/book_build.h"
#include "authoring/book_dump.h"
#include "authoring/tool_commands.h"
#include "host/standard_options.h"

namespace lector {

namespace {

constexpr char kCpzbuildUsage[] =
    "usage: cpzbuild SRC OUT\n"
    "  compiles the book source directory SRC into the book directory OUT\n"
    "  --help, --version  this text, or the version of cpzbuild\n";
constexpr char kCpzdumpUsage[] =
    "usage: cpzdump BOOK OUT\n"
    "  turns the book directory BOOK into the source directory OUT\n"
    "  --help, --version  this text, or the version of cpzdump\n";

// The exit code when args are not the two folders: the usage or version asked for (0), or the
// usage after a bad option or a wrong count (2); nothing when the command can run.
std::optional<int> CheckTwoFolders(std::span<const std::string> args, std::string_view program,
                                   std::string_view usage, std::ostream& out, std::ostream& err) {
  if (const auto code = host::AnswerStandardOption(args, program, usage, out)) return code;
  for (const std::string& a : args) {
    if (a.starts_with("-")) {
      err << program << ": unknown option " << a << '\n' << usage;
      return 2;
    }
  }
  if (args.size() == 2) return std::nullopt;
  err << usage;
  return 2;
}

}  // namespace

int RunCpzbuild(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (const auto code = CheckTwoFolders(args, "cpzbuild", kCpzbuildUsage, out, err)) return *code;
  try {
    WriteBookFiles(BuildBook(args[0]), args[1]);
  } catch (const std::exception& e) {
    err << "cpzbuild: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

int RunCpzdump(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (const auto code = CheckTwoFolders(args, "cpzdump", kCpzdumpUsage, out, err)) return *code;
  try {
    DumpBook(args[0], args[1]);
  } catch (const std::exception& e) {
    err << "cpzdump: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace lector
