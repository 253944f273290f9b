// ActivateEntry: following the selected entry of a menu page or a list.
#include "reader/reader.h"
#include "render/style_choices.h"
#include "render/text_styles.h"
#include "shell/history.h"
#include "shell/selection.h"

namespace lector {

namespace {

// The menus whose links are remembered in the history: mode 7 and modes 9..19.
bool KeepsHistory(int menuMode) {
  return menuMode == 7 || (menuMode >= 9 && menuMode <= 19);
}

}  // namespace

void ActivateEntry(Reader& reader, int i, std::int16_t& page) {
  const RenderState& r = reader.render;
  if (i < 1 || i > r.entryCount || i > kLinkTableSize) return;
  const int target = r.links.target[static_cast<std::size_t>(i)];
  // The target is signed and lastPage unsigned: negative targets are pages like any other.
  const int lastPage = reader.directory.lastPage;
  if (target > lastPage) {
    const auto k = static_cast<std::size_t>(target - lastPage);
    if (k > kStyleChoices.size()) return;
    const auto& choices = !ShortScreen(reader.screen) ? kStyleChoices : kSmallScreenStyleChoices;
    SelectTextStyle(reader, choices[k - 1]);
    return;
  }
  if (KeepsHistory(reader.state.menuMode)) PushHistory(reader, page);
  page = static_cast<std::int16_t>(target);
}

}  // namespace lector
