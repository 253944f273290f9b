// The book lector opens when it is given none: the book in the current folder, or else the demo
// book installed beside the program, so that an installed lector started from any folder (or
// from the desktop) has a book to show.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lector::app {

// Whether the folder holds a book file (15.cpz, in any case, as DOS names match).
bool HoldsBook(const std::filesystem::path& folder);

// The installed demo book's folder for a program at `program`: its folder's
// ../share/lector/demo, so that a moved prefix still finds it.
std::filesystem::path InstalledDemoBook(const std::filesystem::path& program);

// args with "--book DEMO" added when they name no book, the current folder holds none and the
// installed demo book is there; args unchanged otherwise.
std::vector<std::string> WithDefaultBook(std::vector<std::string> args,
                                         const std::filesystem::path& program);

}  // namespace lector::app
