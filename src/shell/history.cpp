// PushHistory and PopHistory.
#include "shell/history.h"

#include <algorithm>

#include "reader/reader.h"

namespace lector {

void PushHistory(Reader& reader, std::int16_t page) {
  auto& stack = reader.shell.historyStack;
  std::int16_t& depth = reader.state.historyDepth;
  if (depth < 1) depth = 1;
  if (depth > kHistorySize) {
    // Full: entries 2..64 move down to 1..63 and the page goes on top.
    std::copy(stack.begin() + 2, stack.end(), stack.begin() + 1);
    depth = kHistorySize;
  }
  stack[static_cast<std::size_t>(depth)] = page;
  ++depth;
}

bool PopHistory(Reader& reader, std::int16_t& page) {
  std::int16_t& depth = reader.state.historyDepth;
  if (depth <= 1) return false;
  depth = static_cast<std::int16_t>(std::min<int>(depth, kHistorySize + 1) - 1);
  page = reader.shell.historyStack[static_cast<std::size_t>(depth)];
  return true;
}

}  // namespace lector
