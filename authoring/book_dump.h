// cpzdump's work: a book directory turned back into a source directory that cpzbuild compiles
// to the same bytes.
#pragma once

#include <filesystem>

namespace lector {

// Throws AuthoringError naming what cannot be represented (a directory that does not parse, a
// compressed chunk that is empty or expands past the chapter buffer).
void DumpBook(const std::filesystem::path& bookDir, const std::filesystem::path& sourceDir);

}  // namespace lector
