// Picture records made in the tests: a picture of 1 or 4 strips per row from a colour function,
// an optional caption, stored as a literal-only LZSS stream in a file of a temporary book
// directory, and a reader on a screen that loads pictures from it, with the messages it needs
// and the book's picture file.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "pictures/page_figures.h"
#include "reader_on_screen.h"

namespace lector::test {

using Bytes = std::vector<std::uint8_t>;

struct SamplePicture {
  int width = 16, height = 8;
  int planes = 1;
  std::function<int(int, int)> colour;  // the colour number (1-bit: 0 or 1) at (x, y)
  std::string caption;                  // stored complemented, ended by 13; empty: none
};

// The decoded record: size words, rows of strips, two spare bytes, the caption.
inline Bytes DecodedPicture(const SamplePicture& s) {
  const auto b = static_cast<std::size_t>((s.width + 7) / 8);
  Bytes out = {static_cast<std::uint8_t>((s.width - 1) & 0xFF),
               static_cast<std::uint8_t>((s.width - 1) >> 8),
               static_cast<std::uint8_t>((s.height - 1) & 0xFF),
               static_cast<std::uint8_t>((s.height - 1) >> 8)};
  for (int y = 0; y < s.height; ++y)
    for (int k = 0; k < s.planes; ++k)
      for (std::size_t j = 0; j < b; ++j) {
        std::uint8_t byte = 0;
        for (int i = 0; i < 8; ++i) {
          const int x = static_cast<int>(j) * 8 + i;
          if (x < s.width && ((s.colour(x, y) >> k) & 1) != 0)
            byte = static_cast<std::uint8_t>(byte | 0x80 >> i);
        }
        out.push_back(byte);
      }
  out.insert(out.end(), {0, 0});
  if (!s.caption.empty()) {
    for (char c : s.caption) out.push_back(static_cast<std::uint8_t>(c) ^ 0xFF);
    out.push_back(13);
  }
  return out;
}

// Literals only: a flag byte 0xFF before every eight bytes.
inline Bytes LiteralStream(const Bytes& plain) {
  Bytes out;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (i % 8 == 0) out.push_back(0xFF);
    out.push_back(plain[i]);
  }
  return out;
}

struct PictureBook : ReaderOnScreen {
  std::filesystem::path dir;

  explicit PictureBook(const Screen& s) : ReaderOnScreen(s) {
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("lector-picture-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    machine.dos.bookDirectory = dir;
    machine.timing.speed = Speed::max;
    reader.state.programDirectory = "C:\\";
    reader.directory.storageMode = 0;
  }
  ~PictureBook() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  void Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // The message area holds exactly these messages; the last one is `messageCount`.
  void SetMessages(const std::map<int, std::string>& texts) {
    MessageArea& a = reader.messages;
    std::size_t pos = 1;
    for (const auto& [n, text] : texts) {
      a.messageOffsetTable[static_cast<std::size_t>(n)] = static_cast<std::uint16_t>(pos);
      std::copy(text.begin(), text.end(), a.area.begin() + static_cast<std::ptrdiff_t>(pos - 1));
      a.area[pos - 1 + text.size()] = 13;
      pos += text.size() + 1;
    }
    a.messageCount = static_cast<std::uint16_t>(texts.rbegin()->first);
  }

  // The book's picture file "15.cpz" holding these records under their picture numbers; the
  // book code "15" and message 41 must name it.
  void WriteBookPictures(const std::map<int, Bytes>& records) {
    Bytes file;
    auto& t = reader.directory.pictureChunkSizeTable;
    t.fill(0);
    const int last = records.rbegin()->first;
    for (int p = 1; p <= last; ++p) {
      const auto it = records.find(p);
      if (it == records.end()) continue;
      t[static_cast<std::size_t>(p) + 1] = static_cast<std::uint16_t>(it->second.size());
      file.insert(file.end(), it->second.begin(), it->second.end());
    }
    Write("15.cpz", file);
    reader.directory.pictureChunkCount = static_cast<std::uint16_t>(last + 1);
  }

  // A call of the whole file `name` at (x, y) with effect and buffer mode.
  PictureCall Call(int effect, int x = 0, int y = 0, std::uint8_t bufferMode = 0) {
    reader.text.anchorX = static_cast<std::int16_t>(x);
    reader.text.anchorY = static_cast<std::int16_t>(y);
    PictureCall c;
    c.name = "pic";
    c.effect = static_cast<std::int16_t>(effect);
    c.bufferMode = bufferMode;
    c.ink = 15;
    c.paper = 0;
    return c;
  }

  int Pixel(int x, int y) const {
    return machine.graph
        .pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(machine.graph.info.width) +
                static_cast<std::size_t>(x)];
  }

  // The w × h rectangle at (x, y) of the screen, row by row.
  std::vector<int> Area(int x, int y, int w, int h) const {
    std::vector<int> out;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) out.push_back(Pixel(x + i, y + j));
    return out;
  }
};

}  // namespace lector::test
