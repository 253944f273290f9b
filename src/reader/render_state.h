// The state that the page renderer, the line renderer and the selection lists share: the
// `LinkTable`, the page's column geometry, the enlarged view, and the interruption flag.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

constexpr int kLinkTableSize = 45;

// Five parallel arrays indexed 1..45; index 0 is unused.
struct LinkTable {
  std::array<std::int16_t, kLinkTableSize + 1> left{}, right{}, top{}, bottom{}, target{};
  std::int16_t next = 1;  // `LinkTableNext`: the entry being filled
};

struct RenderState {
  LinkTable links;
  std::int16_t entryCount = 0;     // set by StartLinkSelection
  std::int16_t selectedEntry = 0;  // the highlighted entry, 1..entryCount
  std::int16_t columnLeft = 0;     // `ColumnLeft`
  std::int16_t lineWidth = 0;      // `LineWidth`
  std::int16_t textTop = 0;        // `TextTop`
  std::int16_t pageStyle = 0;      // `PageStyle`: CurrentTextStyle at the start of the page
  bool prevSoftHyphen = false;
  bool twoColumnPage = false;
  bool focusMode = false;  // the enlarged view is on
  std::int16_t focusColumn = 1, focusLine = 1;
  bool pageInterrupted = false;

  // `MenuSelection`[1..20]: the entry last chosen in each menu mode; all start at 1.
  std::array<std::int16_t, 21> menuSelection = [] {
    std::array<std::int16_t, 21> a{};
    a.fill(1);
    return a;
  }();
};

}  // namespace lector
