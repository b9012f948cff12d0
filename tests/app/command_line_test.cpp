/*
 * Passes argument lists, without a program name in front, straight to ParseCommandLine and checks
 * both outcomes: a filled set of options, or an empty result with the reason left in the caller's
 * error string.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace rp {
namespace {

TEST(CommandLine, ParsesEveryFlag) {
  std::string error;
  auto cl = ParseCommandLine({"--data-dir", "d", "--headless", "--autoplay", "--levels", "2", "--level", "3", "--screenshots", "s",
                              "--frames", "90", "--size", "1080x1920", "--seed", "7", "--config", "c.json", "--realtime",
                              "--validate", "--frame-times", "--plain-pictures"},
                             error);
  // Ends the test on failure, because the checks below dereference cl.
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->dataDir, "d");
  EXPECT_TRUE(cl->headless && cl->autoplay && cl->realtime && cl->validate && cl->frameTimes && cl->plainPictures);
  EXPECT_EQ(cl->levels, 2);
  EXPECT_EQ(cl->level, 3);
  EXPECT_EQ(cl->screenshots, "s");
  EXPECT_EQ(cl->frames, 90);
  EXPECT_EQ(cl->size, (Vec2i{1080, 1920}));
  EXPECT_EQ(cl->seed, 7u);
  EXPECT_EQ(cl->configFile, "c.json");
}

TEST(CommandLine, RejectsBadInput) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Messages are compared whole, with the bad value quoted. A size of 0x0 has the right shape and
  // is still refused, and --level 0 is refused where 3 passed above.
  const Case cases[] = {
      {{"--bogus"}, "unknown flag \"--bogus\""},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames: bad value \"ten\""},
      {{"--size", "1080"}, "--size: bad value \"1080\""},
      {{"--size", "0x0"}, "--size: bad value \"0x0\""},
      {{"--levels", "-1"}, "--levels: bad value \"-1\""},
      {{"--level", "0"}, "--level: bad value \"0\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace rp
