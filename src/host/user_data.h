// The user folder that the host lays over the book directory: the files the program writes
// (settings, options, notes and their index, printouts) go there, and are looked up there before
// the book directory, so that a book in a folder nobody may write to still keeps its reader's
// notes, and a book shipped with a settings file starts with it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace lector::host {

struct HostOptions;

// What the environment says of the user's data: $XDG_DATA_HOME and $HOME.
struct UserEnvironment {
  std::string xdgDataHome;
  std::string home;
};
UserEnvironment EnvironmentOfUser();

struct DataFolder {
  std::filesystem::path folder;  // empty: none, the book directory takes the files
  std::string error;             // empty when the folder could be named
};

// The folder of --data DIR; none for --data book; otherwise lector/NAME in $XDG_DATA_HOME (when
// it is an absolute path) or in $HOME/.local/share, NAME being what bookName gives (it is asked
// only then). Without either, an error that says how to choose one. Nothing is made here: the
// folder is made on the first write into it.
DataFolder UserDataFolder(const HostOptions& o, const UserEnvironment& env,
                          const std::function<std::string()>& bookName);

}  // namespace lector::host
