// Replacing a small file atomically: the new bytes go to a temporary file beside it, which is then
// renamed over the old one, so that a failure never loses the previous copy.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace lector {

struct Machine;

// Writes `bytes` as the whole of the file dosName; returns the DOS error, 0 on success. On an
// error the old file, if any, stays as it was.
int ReplaceFile(Machine& m, std::string_view dosName, std::span<const std::uint8_t> bytes);

}  // namespace lector
