// Host options: values, defaults, and refusal of bad values.
#include <gtest/gtest.h>

#include "host/options.h"

namespace lector::host {
namespace {

// Hands argument lists to ParseHostOptions and looks only at the error and the options it returns.
// One long command line must parse with its values converted, and each list in a table of short
// ones must leave an error. The book cases lean on the system's own files: /tmp is accepted, while
// a missing folder and /etc/hostname are refused.
TEST(HostOptionsTest, ParsesEveryOptionAndPassesTheRestThrough) {
  // Both spellings of a value appear, "--adapter=ega" and "--clock" followed by its own argument.
  // The slash arguments stand between options, so they must not end the parsing.
  const auto r = ParseHostOptions({"--book",     "/tmp",
                                   "/V",         "--adapter=ega",
                                   "--script",   "s.txt",
                                   "--clock",    "23:59:30",
                                   "--speed",    "max",
                                   "--scale",    "3",
                                   "--lpt",      "378+s1,0x278+ss,3bc",
                                   "--sb",       "none",
                                   "--no-mouse", "--drive",
                                   "d=/tmp",     "--printer",
                                   "p.prn",      "/NOSON",
                                   "--wav",      "o.wav",
                                   "--memory",   "300",
                                   "--data",     "/tmp/mine",
                                   "--speak"});
  ASSERT_EQ(r.error, "");
  const HostOptions& o = r.options;
  EXPECT_EQ(o.book, "/tmp");
  EXPECT_EQ(o.adapter, graph::Adapter::ega);
  EXPECT_TRUE(o.headless);  // a script implies headless
  // 23:59:30 is 86370 seconds. The LL factor makes the product 64-bit; 86370 * 10^9 would overflow
  // an int.
  EXPECT_EQ(o.clockNs, (23 * 3600 + 59 * 60 + 30) * 1'000'000'000LL);
  EXPECT_EQ(o.speed, Speed::max);
  EXPECT_EQ(o.scale, 3);
  using sound::PrinterAttachment;
  // Ports are hexadecimal with or without 0x and keep the order given.
  EXPECT_EQ(o.lpt, (std::vector<sound::PrinterPortConfig>{{0x378, PrinterAttachment::stereoOn1},
                                                          {0x278, PrinterAttachment::soundSource},
                                                          {0x3BC, PrinterAttachment::dac}}));
  EXPECT_FALSE(o.soundBlaster.has_value());
  EXPECT_FALSE(o.mouse);
  // The lower-case d of "d=/tmp" is stored under 'D'.
  EXPECT_EQ(o.drives.at('D'), "/tmp");
  EXPECT_EQ(o.printer, "p.prn");
  EXPECT_EQ(o.wav, "o.wav");
  EXPECT_TRUE(o.speak);
  EXPECT_EQ(o.memoryBytes, 300u * 1024);
  EXPECT_EQ(o.dataFolder, "/tmp/mine");
  EXPECT_FALSE(o.dataInBook);
  EXPECT_EQ(o.programArguments, (std::vector<std::string>{"/V", "/NOSON"}));
}

TEST(HostOptionsTest, RefusesBadValuesAndUnknownOptions) {
  // Four ports are refused where three passed above, and 1048577 is 1024 * 1024 + 1.
  const std::vector<std::vector<std::string>> bad = {
      {"--adapter", "mda"},
      {"--clock", "25:00:00"},
      {"--clock", "1:2:3"},
      {"--speed", "slow"},
      {"--scale", "0"},
      {"--lpt", "378,278,3bc,2bc"},
      {"--lpt", "378+s2"},
      {"--lpt", "+s1"},
      {"--sb", "zz"},
      {"--drive", "1=/x"},
      {"--memory", "-1"},
      {"--memory", "1048577"},
      {"--memory", "64k"},
      {"--frobnicate"},
      {"--book"},
      {"--book", "/no/such/folder"},
      {"--book", "/etc/hostname"},
      {"--data", ""},
  };
  for (const auto& args : bad) EXPECT_NE(ParseHostOptions(args).error, "") << args[0];
}

}  // namespace
}  // namespace lector::host
