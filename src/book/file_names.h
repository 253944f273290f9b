// Names of files that come from the book: they are confined to their directory.
#pragma once

#include <string_view>

namespace lector {

// A bare file name: not empty, without a drive, a separator or "..".
inline bool IsConfinedName(std::string_view name) {
  return !name.empty() && name.find_first_of("\\/:") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

}  // namespace lector
