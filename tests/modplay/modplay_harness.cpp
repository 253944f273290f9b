// Running the modplay program through the shell, its output caught in the test's temporary folder.
#include "modplay_harness.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lector::test {

namespace fs = std::filesystem;

// Builds one shell command, runs it until it ends with both output streams sent to files, then
// reads each file back whole. Those files have fixed names, so runs that overlap need separate
// temporary folders.
std::string Slurp(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quoted(const fs::path& p) {
  std::string quoted(1, '\'');
  quoted += p.string();
  quoted += '\'';
  return quoted;
}

ModplayRun Modplay(const std::string& args, const std::string& environment) {
  const fs::path dir = fs::temp_directory_path() / "lector_modplay";
  fs::create_directories(dir);
  const std::string command = environment + " " + std::string(LECTOR_BINARY_DIR) +
                              "/src/app/modplay/modplay " + args + " >" + (dir / "out").string() +
                              " 2>" + (dir / "err").string();
  const int status = std::system(command.c_str());
  // The wait status holds more than the exit code: on Linux an exit code of 1 arrives as 256.
  return {WEXITSTATUS(status), Slurp(dir / "out"), Slurp(dir / "err")};
}

}  // namespace lector::test
