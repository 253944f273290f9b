// The keys that stop the drawing of a page, by the kind of page.
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "render/page_interrupt.h"

namespace lector::test {
namespace {

// Asks whether a key stops the drawing of a page, first for given pairs of page and key, then for
// a key waiting in the console. A key is a character with its scan code; PgDn and the other keys
// without a character carry 0 and differ by scan code alone.
constexpr console::Keystroke kPgDn{0, 81}, kPgUp{0, 73}, kHome{0, 71}, kDown{0, 80};
constexpr console::Keystroke kX{'x', 45}, kS{'s', 31}, kBackspace{8, 14}, kEnter{13, 28};

struct LeaveCase {
  std::int16_t page;
  console::Keystroke key;
  bool leaves;
};

TEST(KeyLeavesPage, FollowsTheTableOfEachKindOfPage) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  p.reader.directory.lastPage = 40;
  // With lastPage 40, PgDn does not leave page 40 although Enter does, and PgUp and Home do not
  // leave page 1.
  const LeaveCase cases[] = {
      {5, kPgDn, true},     {5, kX, false},       {5, kS, true},          {5, kBackspace, true},
      {40, kPgDn, false},   {40, kPgUp, true},    {40, kEnter, true},     {1, kPgUp, false},
      {1, kHome, false},    {1, kDown, true},     {1, kBackspace, false}, {0, kS, false},
      {-1, kHome, true},    {0, kDown, false},    {0, kEnter, false},     {1000, kPgDn, false},
      {-2, {27, 1}, false}, {7, {'9', 10}, true},
  };
  for (const LeaveCase& c : cases)
    EXPECT_EQ(KeyLeavesPage(p.reader, c.page, c.key), c.leaves)
        << "page " << c.page << " key " << int{c.key.ch} << "/" << int{c.key.scan};
}

TEST(WaitingKeyLeavesPage, LooksAtTheWaitingKeyWithoutTakingIt) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  p.reader.directory.lastPage = 40;
  EXPECT_FALSE(WaitingKeyLeavesPage(p.reader, 5));
  console::PushKey(p.machine.console, kPgDn);
  EXPECT_TRUE(WaitingKeyLeavesPage(p.reader, 5));
  // The key must stay queued, so that whoever reads the keyboard next can still act on it.
  EXPECT_EQ(p.machine.console.keyboard.size(), 1u);
}

}  // namespace
}  // namespace lector::test
