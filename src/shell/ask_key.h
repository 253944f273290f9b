// The question bar across the top of the screen. Lower subsystems ask through the context's
// `askKey` hook, which the shell sets to this.
#pragma once

#include <cstdint>
#include <string_view>

namespace lector {

struct Reader;

// Shows the text (code page 437) in the bar and returns ReadKeyFlushed's answer.
std::uint8_t AskKey(Reader& reader, std::string_view text);

}  // namespace lector
