// Running a program in the web page: the user's storage, the options from the page's query, the
// web host, and the program started again on a book the user opens from the page.
#pragma once

#include "host/machine_setup.h"

namespace lector::host {

// The folder where the book the page preloads is.
constexpr char kPreloadedBook[] = "/libro";
// The folder where the browser's storage keeps the user's files of each book.
constexpr char kStorageFolder[] = "/datos";

// Runs the program on the preloaded book, then on each book the user opens, until it ends on its
// own; returns its exit code (2 for a query the host does not take).
int RunWeb(const Program& program, const BookName& bookName);

}  // namespace lector::host
