// Finding the book when the command line names none.
#include "installed_book.h"

#include <algorithm>
#include <system_error>

#include "platform/dos/dos.h"
#include "reader/chapter_state.h"

namespace lector::app {
namespace {

bool NamesBook(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& a) {
    return a == "--book" || a.rfind("--book=", 0) == 0;
  });
}

}  // namespace

bool HoldsBook(const std::filesystem::path& folder) {
  // The book file is found as the reader finds it: its DOS name in any case.
  dos::Dos d;
  d.bookDirectory = folder;
  std::error_code ec;
  return std::filesystem::is_regular_file(dos::ResolveDosName(d, kBookFileName).host, ec);
}

std::filesystem::path InstalledDemoBook(const std::filesystem::path& program) {
  return program.parent_path().parent_path() / "share" / "lector" / "demo";
}

std::vector<std::string> WithDefaultBook(std::vector<std::string> args,
                                         const std::filesystem::path& program) {
  if (NamesBook(args) || HoldsBook(".")) return args;
  const std::filesystem::path demo = InstalledDemoBook(program);
  if (!HoldsBook(demo)) return args;
  args.insert(args.begin(), {"--book", demo.string()});
  return args;
}

}  // namespace lector::app
