// Runs Debian's python3-lzss on bytes, the independent coder the tests compare against.
#pragma once

#include <string>

#include "authoring/book_container.h"

namespace lector::test {

// function is "compress" or "decompress"; the result is what the package returns.
Bytes RunPythonLzss(const std::string& function, const Bytes& input);

}  // namespace lector::test
