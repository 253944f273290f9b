// cpzbuild's work: a book source directory compiled into the files of a book directory.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "authoring/book_container.h"

namespace lector {

// The files of a book directory by name: "15.cpz", and the chapter files of the separate form.
using BookFiles = std::map<std::string, Bytes>;

// Throws AuthoringError naming the file (and line) at fault.
BookFiles BuildBook(const std::filesystem::path& sourceDir);
void WriteBookFiles(const BookFiles& files, const std::filesystem::path& outDir);

}  // namespace lector
