// Runs the lector program as a user does, headless, and collects what it leaves behind.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace lector::e2e {

struct RunResult {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs `lector ARGS` in `dir` with the script text written to dir/script.txt (when not empty).
// Every run in one folder has the same private data home, DataHome(dir).
RunResult RunLector(const std::filesystem::path& dir, const std::string& args,
                    const std::string& script = "");
// Runs the program built at `program` (below the build directory) with ARGS in `dir`.
RunResult RunProgram(const std::filesystem::path& dir, const std::string& program,
                     const std::string& args);

// The XDG_DATA_HOME of the runs in `dir`: a folder beside it.
std::filesystem::path DataHome(const std::filesystem::path& dir);
// The user folder that the runs in `dir` wrote into: the one book folder in DataHome(dir)/lector
// (a path that is not there when they wrote none).
std::filesystem::path UserFiles(const std::filesystem::path& dir);

std::string ReadFile(const std::filesystem::path& file);
// A folder's files and their bytes (folders with no bytes), by their paths inside it.
std::map<std::filesystem::path, std::string> FolderContents(const std::filesystem::path& dir);

// A fresh empty folder for one test.
std::filesystem::path FreshDir(const std::string& name);

// A fresh folder holding a copy of the demo book.
std::filesystem::path DemoBookDir(const std::string& name);
// A fresh copy of the whole demo book folder: the book and its title music.
std::filesystem::path WholeDemoBook(const std::string& name);
// The demo book built by cpzbuild in its separate form (the chapters in files of their own) into
// a fresh folder `name`/book; its source is copied to `name`/source.
std::filesystem::path SeparateDemoBook(const std::string& name);

// Whether a state file's text holds the member, such as Field("currentPage", 3).
// A number at the member's end must be the whole number: Field("currentPage", 1) does not match 10.
bool Has(const std::string& state, const std::string& member);
std::string Field(const std::string& name, int value);

// The script with a second of machine time after every keystroke, so that each key finds the
// reader waiting for it (keys typed while a page is drawn or the title screen ends are typed
// ahead, and the title screen drops them).
std::string Paced(const std::string& script);

}  // namespace lector::e2e
