// The name of a book's folder of user files: the book code from its directory and a short hash
// of the whole book file, so that two books with one code, or two editions of one book, never
// share the user's notes and settings.
#pragma once

#include <filesystem>
#include <string>

namespace lector {

// "<code>-<hash>": the book code with every character that is not an ASCII letter or digit
// turned into "_" ("__" when the file holds no directory), then the first 8 hexadecimal digits
// of the FNV-1a 64 hash of the bytes of the book file of `bookDirectory` (found ignoring case;
// a missing file hashes as empty).
std::string BookDataName(const std::filesystem::path& bookDirectory);

}  // namespace lector
