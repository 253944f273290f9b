// The keys of the window's and the web page's keyboards: their names with the modifiers held,
// the web's names for them, and the keystrokes they and typed Spanish letters put in the buffer.
#include <gtest/gtest.h>

#include "host/host_keys.h"

namespace lector::host {
namespace {

TEST(HostKeys, ModifiersChooseTheKeysName) {
  const struct {
    HostKey key;
    bool shift, ctrl;
    const char* name;
  } cases[] = {
      {HostKey::escape, false, false, "Esc"},   {HostKey::pageDown, true, false, "PgDn"},
      {HostKey::tab, true, false, "ShiftTab"},  {HostKey::left, false, true, "CtrlLeft"},
      {HostKey::end, false, true, "CtrlEnd"},   {HostKey::home, true, false, "Home"},
      {HostKey::f1, false, false, "F1"},        {HostKey::f10, true, false, "ShiftF10"},
      {HostKey::letterY, false, true, "CtrlY"}, {HostKey::letterY, false, false, ""},
      {HostKey::del, false, false, "Del"},      {HostKey::insert, false, false, "Ins"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyName(c.key, c.shift, c.ctrl), c.name) << c.name;
}

TEST(HostKeys, TheWebsNamesAreTheReadersKeys) {
  EXPECT_EQ(WebKey("PageDown"), HostKey::pageDown);
  EXPECT_EQ(WebKey("ArrowUp"), HostKey::up);
  EXPECT_EQ(WebKey("F7"), HostKey::f7);
  EXPECT_EQ(WebKey("Y"), HostKey::letterY);
  EXPECT_EQ(WebKey("F11"), std::nullopt);
  EXPECT_EQ(WebKey("a"), std::nullopt);
  EXPECT_EQ(WebKey("Shift"), std::nullopt);
}

TEST(HostKeys, KeysAndTypedLettersBecomeKeystrokes) {
  Machine m;
  EXPECT_TRUE(PushHostKey(m, HostKey::pageDown, false, false));
  EXPECT_FALSE(PushHostKey(m, HostKey::letterY, false, false));
  PushTypedText(m, "ñé");
  ASSERT_EQ(m.console.keyboard.size(), 3u);
  EXPECT_EQ(m.console.keyboard[0], *console::KeyByName("PgDn"));
  EXPECT_EQ(m.console.keyboard[1].ch, 0xA4);  // ñ in code page 437
  EXPECT_EQ(m.console.keyboard[2].ch, 0x82);  // é
}

}  // namespace
}  // namespace lector::host
