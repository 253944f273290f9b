// Running lector in a child process.
#include "run_lector.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace lector::e2e {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::map<std::filesystem::path, std::string> FolderContents(const std::filesystem::path& dir) {
  std::map<std::filesystem::path, std::string> files;
  // Paths are stored relative to dir, so the maps of two moments or two folders can be compared
  // directly. A folder and an empty file both map to "".
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    files[std::filesystem::relative(e.path(), dir)] = e.is_regular_file() ? ReadFile(e.path()) : "";
  return files;
}

std::filesystem::path DataHome(const std::filesystem::path& dir) {
  // dir must not end in a slash: "x/" has an empty filename and would give "x/.data", inside the
  // folder instead of beside it.
  return dir.parent_path() / (dir.filename().string() + ".data");
}

std::filesystem::path UserFiles(const std::filesystem::path& dir) {
  const std::filesystem::path lector = DataHome(dir) / "lector";
  std::error_code ec;
  std::vector<std::filesystem::path> books;
  // With ec, a missing folder yields an empty loop instead of an exception.
  for (const auto& e : std::filesystem::directory_iterator(lector, ec)) books.push_back(e.path());
  EXPECT_LE(books.size(), 1u) << lector;
  return books.empty() ? lector / "none" : books.front();
}

std::filesystem::path FreshDir(const std::string& name) {
  // One folder per test process, so that runs of two checkouts at once never share a folder.
  const auto dir =
      std::filesystem::path(testing::TempDir()) / ("lector-e2e-" + std::to_string(getpid())) / name;
  // A second call with the same name in one process wipes the first folder. The data home lies
  // outside dir, so it needs its own removal, or settings of the earlier run would carry over.
  std::filesystem::remove_all(dir);
  std::filesystem::remove_all(DataHome(dir));
  std::filesystem::create_directories(dir);
  return dir;
}

std::filesystem::path DemoBookDir(const std::string& name) {
  const auto dir = FreshDir(name);
  std::filesystem::copy_file(std::filesystem::path(LECTOR_DEMO_BOOK) / "15.cpz", dir / "15.cpz");
  return dir;
}

std::filesystem::path WholeDemoBook(const std::string& name) {
  const auto dir = FreshDir(name);
  // Not recursive: copy_file fails on a subfolder, so the demo book must be a flat folder.
  for (const auto& e : std::filesystem::directory_iterator(LECTOR_DEMO_BOOK))
    std::filesystem::copy_file(e.path(), dir / e.path().filename());
  return dir;
}

std::filesystem::path SeparateDemoBook(const std::string& name) {
  namespace fs = std::filesystem;
  const auto dir = FreshDir(name);
  const fs::path source = dir / "source";
  fs::copy(LECTOR_DEMO_SOURCE, source, fs::copy_options::recursive);
  std::string manifest = ReadFile(source / "book.txt");
  // 14 is the length of "storage packed"; if the manifest lacks it, find gives npos and replace
  // throws.
  manifest.replace(manifest.find("storage packed"), 14, "storage separate");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // cpzbuild reads it.
  std::ofstream(source / "book.txt") << manifest;
  const fs::path book = dir / "book";
  const std::string build =
      std::string("'") + LECTOR_CPZBUILD + "' '" + source.string() + "' '" + book.string() + "'";
  EXPECT_EQ(std::system(build.c_str()), 0) << build;
  return book;
}

bool Has(const std::string& state, const std::string& member) {
  // A member whose value is a number matches only where the number ends too, so that
  // "currentPage": 1 is not found in "currentPage": 10; other members may end anywhere.
  const std::size_t colon = member.rfind(": ");
  // For "ms": 400}] the value is 400}], not all digits, so any ending matches.
  const std::string value = colon == std::string::npos ? "" : member.substr(colon + 2);
  const bool endsInDigit =
      !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
  // A rejected match does not end the search: after "currentPage": 10 a later "currentPage": 1 is
  // still found.
  for (std::size_t at = state.find(member); at != std::string::npos;
       at = state.find(member, at + 1)) {
    const std::size_t end = at + member.size();
    if (!endsInDigit || end == state.size() ||
        !std::isdigit(static_cast<unsigned char>(state[end])))
      return true;
  }
  return false;
}

std::string Field(const std::string& name, int value) {
  // Has splits a member at this colon and space to find its value.
  return "\"" + name + "\": " + std::to_string(value);
}

std::string Paced(const std::string& script) {
  std::string out;
  std::size_t start = 0;
  while (start < script.size()) {
    const std::size_t end = script.find('\n', start);
    const std::string line = script.substr(start, end - start);
    out += line + "\n";
    // Only key lines get a wait; a script adds its own after text or click.
    if (line.starts_with("key ")) out += "wait 1000\n";
    // Without the npos case, end + 1 would wrap to 0 and the loop would restart forever.
    start = end == std::string::npos ? script.size() : end + 1;
  }
  return out;
}

RunResult RunLector(const std::filesystem::path& dir, const std::string& args,
                    const std::string& script) {
  // An empty script leaves an earlier script.txt in place.
  if (!script.empty()) std::ofstream(dir / "script.txt") << script;
  return RunProgram(dir, "src/app/lector/lector", args);
}

RunResult RunProgram(const std::filesystem::path& dir, const std::string& program,
                     const std::string& args) {
  // args stays outside the quotes so that the shell splits it into words; a path in it needs its
  // own quotes. Both output files land in dir, where each run overwrites them and FolderContents
  // lists them.
  const std::string command = "cd '" + dir.string() + "' && XDG_DATA_HOME='" +
                              DataHome(dir).string() + "' '" LECTOR_BINARY_DIR "/" + program +
                              "' " + args + " >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  RunResult r;
  // system returns a wait status, not the exit code; -1 marks a shell that did not exit normally.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadFile(dir / "out.txt");
  r.err = ReadFile(dir / "err.txt");
  return r;
}

}  // namespace lector::e2e
