// Replacing a file atomically: the new bytes go to a temporary file beside it, which is then
// renamed over the old one, so that a failure never loses the previous copy.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lector {

struct Machine;
namespace dos {
struct File;
}

// Writes `bytes` as the whole of the file dosName; returns the DOS error, 0 on success. On an
// error the old file, if any, stays as it was.
int ReplaceFile(Machine& m, std::string_view dosName, std::span<const std::uint8_t> bytes);

// The temporary file a replacement of dosName is written to: its folder and name with ".$$$".
std::string ReplacementName(std::string_view dosName);
// Ends a replacement written through `temp` (open on ReplacementName(dosName)): closes it, and
// when every write went through (`complete`, and no I/O error pending) renames it over dosName;
// otherwise removes it and leaves the old file as it was. Returns the DOS error, 0 on success.
int FinishReplacement(Machine& m, dos::File& temp, std::string_view dosName, bool complete);

}  // namespace lector
