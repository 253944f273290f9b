// A reader on a headless machine on its graphics screen as start-up leaves it, with the text top
// of a page of 20 lines, the pixel helpers of the page tests, and a one-chapter book held in memory
// whose pages are given as text (the text key 0).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../markup.h"
#include "book/chapter.h"
#include "reader/reader.h"
#include "shell/reader_screen.h"

namespace lector::test {

struct Rect {
  int x1, y1, x2, y2;
  bool operator==(const Rect&) const = default;
};

struct PageReader {
  Machine machine;
  Reader reader{machine};

  explicit PageReader(graph::Adapter adapter, int mode = -1) {
    EnterReaderScreen(reader, adapter, mode);
    reader.render.textTop =
        static_cast<std::int16_t>((reader.screen.maxY - 20 * reader.screen.lineHeight) / 2);
  }

  graph::Graph& g() { return machine.graph; }
  int Pixel(int x, int y) {
    return machine.graph.pixels[static_cast<std::size_t>(y * machine.graph.info.width + x)];
  }
  void Clear(int colour = 0) {
    std::fill(machine.graph.pixels.begin(), machine.graph.pixels.end(),
              static_cast<std::uint8_t>(colour));
  }
  // The pixels of colour c, as the smallest rectangle holding them; x2 < 0 when there are none.
  Rect Bounds(int c) {
    Rect r{1 << 30, 1 << 30, -1, -1};
    for (int y = 0; y < machine.graph.info.height; ++y)
      for (int x = 0; x < machine.graph.info.width; ++x)
        if (Pixel(x, y) == c)
          r = {std::min(r.x1, x), std::min(r.y1, y), std::max(r.x2, x), std::max(r.y2, y)};
    return r;
  }
  int Count(int c) {
    return static_cast<int>(std::count(machine.graph.pixels.begin(), machine.graph.pixels.end(),
                                       static_cast<std::uint8_t>(c)));
  }

  // Holds the pages (each ended by its page-end line here) as chapter 1 of a book whose pages
  // are 1..count, with chapter 1 loaded.
  void LoadPages(const std::vector<std::string>& pages) {
    BookDirectory& d = reader.directory;
    d.chapterCount = 1;
    d.chapterFirstPage[1] = -2;
    d.chapterFirstPage[2] = static_cast<std::int16_t>(pages.size() + 1);
    d.lastPage = static_cast<std::uint16_t>(pages.size());
    // The special pages −2, −1 and 0 come first in chapter 1.
    std::string text = Markup("{page}\n{page}\n{page}\n");
    for (const std::string& p : pages) text += p + Markup("{page}\n");
    text += Markup("{end}");
    ChapterBuffer& c = reader.chapter;
    std::copy(text.begin(), text.end(), c.bytes.begin());
    c.size = text.size();
    reader.state.loadedChapter = 1;
    IndexChapterPages(reader, 1);
  }
};

}  // namespace lector::test
