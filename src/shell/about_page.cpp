// ShowAboutPage.
#include "shell/about_page.h"

#include "reader/keyboard.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/text_styles.h"
#include "shell/draw_page.h"

namespace lector {

// Makes page -2 the current page, draws it with section record 0 and polls keyboard and mouse
// until one of them answers.
void ShowAboutPage(Reader& reader) {
  const std::int16_t style = reader.text.currentTextStyle;
  SelectTextStyle(reader, 2);
  // Keys typed ahead would otherwise end the wait at once.
  FlushKeys(reader);
  const std::int16_t page = reader.state.currentPage;
  reader.state.currentPage = -2;
  DrawPage(reader, reader.directory.sectionTable[0]);
  // KeyPressed leaves the key unread; RunCommand flushes it afterwards.
  while (!console::KeyPressed(reader.machine) && PollMouse(reader).buttons == 0) {
  }
  reader.state.currentPage = page;
  SelectTextStyle(reader, style);
}

}  // namespace lector
