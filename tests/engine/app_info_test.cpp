/*
 * Checks how AppInfo turns locale codes into English language names, and which links it agrees to
 * open when the engine has no window.
 */
#include <gtest/gtest.h>

#include "engine/app_info.h"
#include "engine/engine.h"
#include "support/log_capture.h"

namespace rp {
namespace {

TEST(AppInfo, LocaleCodesGiveEnglishLanguageNames) {
  // Letter case does not matter, and whatever follows "-" or "_" is ignored, so "en_US.UTF-8" is
  // read as "en". "in" is the older code for Indonesian.
  const std::pair<const char*, const char*> cases[] = {
      {"vi", "Vietnamese"}, {"pt-BR", "Portuguese"}, {"en_US.UTF-8", "English"}, {"ID", "Indonesian"},
      {"in", "Indonesian"}, {"zh_TW", "Chinese"},    {"xx", "Unknown"},           {"", "Unknown"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(AppInfo::LanguageName(code), name) << code;
}

TEST(AppInfo, HeadlessLinksAreLoggedAndOddSchemesRefused) {
  Engine engine;
  test::LogCapture log;
  // Headless, an accepted link is only logged, and the call still reports success.
  EXPECT_TRUE(AppInfo::OpenLink(engine, "market://details?id=com.rougeparlor.game"));
  EXPECT_FALSE(AppInfo::OpenLink(engine, "file:///etc/passwd"));
  EXPECT_EQ(log.Count("info: open link market://details?id=com.rougeparlor.game"), 1);
  EXPECT_EQ(log.Count("error: refused to open link \"file:///etc/passwd\""), 1);
}

}  // namespace
}  // namespace rp
