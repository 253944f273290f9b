// Fuzz target: the markup interpreter. The input is the text of chapter 1 (text bytes, key 0);
// each of its first pages is drawn by RenderPage on a headless screen, the adapter chosen by the
// first byte, with the width value and columns of the second and third.
#include <algorithm>
#include <array>

#include "book/chapter.h"
#include "book/markup_codes.h"
#include "fuzz/fuzz_target.h"
#include "render/page_renderer.h"
#include "shell/reader_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lector;
  constexpr std::array adapters{graph::Adapter::vga, graph::Adapter::ega, graph::Adapter::cga,
                                graph::Adapter::hercules, graph::Adapter::pc3270};
  constexpr int kPages = 8;
  if (size < 3) return -1;
  fuzz::ScratchReader on;
  Reader& reader = on.reader;
  fuzz::RunToEnd([&] {
    EnterReaderScreen(reader, adapters[data[0] % adapters.size()], -1);
    reader.render.textTop =
        static_cast<std::int16_t>((reader.screen.maxY - 20 * reader.screen.lineHeight) / 2);
    ChapterBuffer& c = reader.chapter;
    const std::size_t textSize = std::min(size - 3, c.bytes.size() - 1);
    std::copy_n(data + 3, textSize, c.bytes.begin());
    c.bytes[textSize] = markup::kTextEnd;
    c.size = textSize + 1;
    BookDirectory& d = reader.directory;
    d.chapterCount = 1;
    d.chapterFirstPage[1] = -2;
    d.chapterFirstPage[2] = kPages + 1;
    d.lastPage = kPages;
    reader.state.loadedChapter = 1;
    IndexChapterPages(reader, 1);
    const int widthValue = 20 + data[1] % 60 + (data[1] >= 128 ? 500 : 0);
    for (int page = -2; page <= kPages; ++page) {
      RenderPage(reader, static_cast<std::int16_t>(page), widthValue, 0, data[2] % 3);
    }
  });
  return 0;
}
