// Whole-file reading and writing for the authoring tools; failures name the file.
#pragma once

#include <filesystem>
#include <string>

#include "authoring/book_source.h"

namespace lector {

Bytes ReadWholeFile(const std::filesystem::path& path);
std::string ReadTextFile(const std::filesystem::path& path);
// Creates the parent directories as needed.
void WriteWholeFile(const std::filesystem::path& path, const Bytes& bytes);
void WriteTextFile(const std::filesystem::path& path, const std::string& text);

// The file names of a book: chapter 0 of the separate form is "tx" + code, chapter c is code +
// "-" + c; a packed book's chapters are read from code + ".cpz".
std::string CodeText(const BookSource& book);
std::string SeparateChapterName(const std::string& code, std::size_t chapter);

}  // namespace lector
