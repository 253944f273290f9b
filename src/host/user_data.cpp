// EnvironmentOfUser and UserDataFolder.
#include "host/user_data.h"

#include <cstdlib>

#include "host/options.h"

namespace lector::host {

namespace {

// Picks the folder for the reader's files, trying the options before the environment.
// EnvironmentOfUser gathers the variables into a struct, and UserDataFolder decides from that
// struct alone.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable becomes an empty string, which Absolute rejects like a relative path.
  return value ? value : "";
}

bool Absolute(const std::string& path) {
  return !path.empty() && std::filesystem::path(path).is_absolute();
}

}  // namespace

UserEnvironment EnvironmentOfUser() {
  return {Variable("XDG_DATA_HOME"), Variable("HOME")};
}

DataFolder UserDataFolder(const HostOptions& o, const UserEnvironment& env,
                          const std::function<std::string()>& bookName) {
  // Tested first, so it wins over a folder given in dataFolder.
  if (o.dataInBook) return {};
  if (!o.dataFolder.empty()) return {o.dataFolder, ""};
  std::filesystem::path base;
  if (Absolute(env.xdgDataHome)) {
    base = env.xdgDataHome;
  } else if (Absolute(env.home)) {
    base = std::filesystem::path(env.home) / ".local" / "share";
  } else {
    return {{},
            "no folder for the reader's own files: neither XDG_DATA_HOME nor HOME is an "
            "absolute path; choose one with --data DIR, or --data book for the book directory"};
  }
  // With only HOME set, to /home/u, a book named b gives /home/u/.local/share/lector/b.
  return {base / "lector" / bookName(), ""};
}

}  // namespace lector::host
