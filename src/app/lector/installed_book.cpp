// Finding the book when the command line names none.
#include "installed_book.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace lector::app {
namespace {

bool NamesBook(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& a) {
    return a == "--book" || a.rfind("--book=", 0) == 0;
  });
}

bool IsBookFileName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name == "15.cpz";
}

}  // namespace

bool HoldsBook(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (IsBookFileName(it->path().filename().string()) && it->is_regular_file(ec)) return true;
  }
  return false;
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
