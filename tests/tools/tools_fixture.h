// A reader on a headless machine in the graphics mode of an adapter (see the page tests), with
// a message area held in memory, the pointer shown, and a folder of its own for the files the
// tools read.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "../render_page/page_fixture.h"
#include "book/messages.h"
#include "reader/pointer.h"

namespace lector::test {

struct ToolsReader : PageReader {
  explicit ToolsReader(graph::Adapter adapter) : PageReader(adapter) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::path(testing::TempDir()) /
             (std::string("tools_") + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    machine.dos.bookDirectory = folder;
    reader.directory.lastPage = 30;
    StartPointer(reader);
    // After the reset the pointer is drawn by the next pair, as a page drawing makes it.
    HidePointer(reader);
    ShowPointer(reader);
  }

  // Messages 1..the largest key: the given texts (code page 437), the others empty.
  void SetMessages(const std::map<int, std::string>& texts) {
    MessageArea& a = reader.messages;
    a.area.fill(0);
    std::size_t pos = 1;
    const int count = texts.empty() ? 0 : texts.rbegin()->first;
    for (int n = 1; n <= count; ++n) {
      const auto it = texts.find(n);
      const std::string line = (it == texts.end() ? std::string() : it->second) + "\r\n";
      a.messageOffsetTable[static_cast<std::size_t>(n)] = static_cast<std::uint16_t>(pos);
      std::copy(line.begin(), line.end(), a.area.begin() + static_cast<std::ptrdiff_t>(pos - 1));
      pos += line.size();
    }
    a.messageCount = static_cast<std::uint16_t>(count);
  }

  // Every drawing routine gives back the pointer it hid.
  bool PointerGivenBack() const {
    return reader.pointer.hideDepth == 0 && reader.pointer.shown == kPointerShown;
  }

  std::filesystem::path folder;
};

}  // namespace lector::test
