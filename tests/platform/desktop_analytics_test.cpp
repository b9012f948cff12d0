/*
 * Writes events through DesktopAnalytics into a temporary folder and reads them back from
 * analytics.jsonl. The cases cover what a stored line holds, how a file with an unfinished last
 * line is repaired, and what happens when there is no folder to write to. Reading goes through the
 * static ReadEvents, so the checks depend on what reached the file and not on what the object
 * remembers.
 */
#include "platform/analytics/desktop_analytics.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

TEST(DesktopAnalytics, AppendsOneJsonLinePerEventWithItsParametersInOrder) {
  test::TempDir dir("analytics");
  {
    DesktopAnalytics analytics(dir.path().string());
    analytics.LogEvent("level_start", {{"level", std::string("000")}, {"current_gold", std::string("100")}});
    analytics.SetUserId("device-1");
    analytics.LogEvent("ad_impression", {{"value", 0.0125}, {"count", int64_t(3)}});
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("dropped", {});
  }
  DesktopAnalytics again(dir.path().string());  // a later launch appends
  again.LogEvent("UI_Click", {{"button_click", std::string("start")}});

  const auto events = DesktopAnalytics::ReadEvents((dir / "analytics.jsonl").string());
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["name"], "level_start");
  // Sorted keys would put current_gold before level, so comparing the dumped text also proves that
  // insertion order is kept.
  EXPECT_EQ(events[0]["params"].dump(), R"({"level":"000","current_gold":"100"})");
  EXPECT_FALSE(events[0].contains("userId"));
  EXPECT_EQ(events[1]["params"]["value"], 0.0125);
  EXPECT_EQ(events[1]["params"]["count"], 3);
  EXPECT_EQ(events[1]["userId"], "device-1");
  EXPECT_EQ(events[2]["name"], "UI_Click");
  const std::string time = events[0]["time"];
  // The date takes 10 characters, the T 1, the time 8, the milliseconds with their dot 4 and the Z
  // 1, which makes 24.
  EXPECT_EQ(time.size(), 24u);  // 2026-05-01T09:30:12.250Z
  EXPECT_EQ(time.back(), 'Z');
}

TEST(DesktopAnalytics, ALineCutShortAtTheEndIsRemovedBeforeTheNextIsAdded) {
  test::TempDir dir("analytics");
  const auto file = dir / "analytics.jsonl";
  // The second line has no closing quote, brace or line end. What is there, {"name":"cut sh, is 15
  // bytes long, the number the log message must give.
  test::WriteText(file, "{\"name\":\"kept\",\"params\":{}}\n{\"name\":\"cut sh");
  // Capturing starts before the analytics object exists, so the message is caught whether the
  // repair happens on opening or on the first event.
  test::LogCapture log;
  DesktopAnalytics analytics(dir.path().string());
  analytics.LogEvent("next", {});
  EXPECT_EQ(test::ReadText(file).find("cut sh"), std::string::npos);
  const auto events = DesktopAnalytics::ReadEvents(file.string());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], "kept");
  EXPECT_EQ(events[1]["name"], "next");
  EXPECT_EQ(log.Count("ended in a line cut short; its 15 byte(s) were removed"), 1);
}

TEST(DesktopAnalytics, WithoutADataFolderEventsGoToTheLogOnly) {
  DesktopAnalytics analytics("");
  test::LogCapture log;
  analytics.LogEvent("level_1_track", {{"step", std::string("1")}, {"action", std::string("2")}});
  EXPECT_EQ(log.Count("analytics event \"level_1_track\" step=1 action=2"), 1);
  EXPECT_EQ(analytics.path(), "");
}

}  // namespace
}  // namespace rp
