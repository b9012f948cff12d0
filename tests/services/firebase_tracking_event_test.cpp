/*
 * Checks the event text sent to analytics and the level counter that goes with it. The static log
 * functions reach their services through the engine, where AdsWorld has put a recorder that writes
 * an event as one line. Level events read the counter kept by AdsManager, and a completion
 * advances it, so the order of calls decides the numbers. While the handle is not initialized,
 * neither the events nor the counter move.
 */
#include "services/analytics/firebase_tracking_event.h"

#include <gtest/gtest.h>

#include "services/ads/ads_manager.h"
#include "services/ads_world.h"
#include "services/analytics/firebase_analytic_handle.h"

namespace rp {
namespace {

using test::AdsWorld;

// Short numbers are filled with zeros to three digits, and 12345 is capped to 9999. The sign gets
// no special care: -3 receives the two zeros of a one-digit number, giving "00-3".
TEST(FirebaseAnalyticHandle, FormatsNumbersWithThreeDigitsAtLeastAndAtMost9999) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "000"},   {7, "007"},   {9, "009"},     {10, "010"},     {42, "042"},   {99, "099"},
      {100, "100"}, {999, "999"}, {1000, "1000"}, {9999, "9999"}, {12345, "9999"}, {-3, "00-3"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FirebaseAnalyticHandle::GetStringByInt(value), text) << value;
}

TEST(FirebaseTrackingEvent, CheckpointsAreSentUpTo20Only) {
  AdsWorld w;
  // 20 and 21 lie on either side of the limit. The number is part of the event's name, not a
  // parameter.
  for (int n : {3, 20, 21, 40}) FirebaseTrackingEvent::LogCheckPointEvent(w.engine, n);
  EXPECT_EQ(w.analytics->events, (std::vector<std::string>{"checkpoint_003", "checkpoint_020"}));
}

TEST(FirebaseTrackingEvent, LevelEventsCarryTheAnalyticsCounterAndCompletionAdvancesIt) {
  AdsWorld w;
  FirebaseTrackingEvent::LogLevelStart(w.engine, 1234);
  FirebaseTrackingEvent::LogLevelComplete(w.engine, 75);
  EXPECT_EQ(AdsManager::LEVEL(w.engine), 1);
  FirebaseTrackingEvent::LogLevelFail(w.engine, 2);
  FirebaseTrackingEvent::LogLevelComplete(w.engine, 12345);
  // The first completion is sent with level 000 and then raises the counter to 1. The failure
  // reports 001 and leaves it there, so the second completion also carries 001 before raising it
  // to 2. Its 12345 seconds are capped to 9999.
  EXPECT_EQ(w.analytics->events, (std::vector<std::string>{
                                     "level_start level=000 current_gold=1234",
                                     "level_complete level=000 timeplayed=075",
                                     "level_fail level=001 timeplayed=002",
                                     "level_complete level=001 timeplayed=9999",
                                 }));
  EXPECT_EQ(AdsManager::LEVEL(w.engine), 2);
}

TEST(FirebaseTrackingEvent, NothingIsSentOrCountedBeforeTheAnalyticsAreUp) {
  AdsWorld w(/*analyticsUp=*/false);
  FirebaseTrackingEvent::LogLevelStart(w.engine, 10);
  FirebaseTrackingEvent::LogLevelComplete(w.engine, 75);
  FirebaseTrackingEvent::LogCheckPointEvent(w.engine, 1);
  FirebaseTrackingEvent::ads_reward_load(w.engine, 0, "ClaimEndMakeUp");
  EXPECT_TRUE(w.analytics->events.empty());
  // The completion above was dropped as a whole; counting it without sending it would shift the
  // level of later events.
  EXPECT_EQ(AdsManager::LEVEL(w.engine), 0);
  // Nothing was queued either.
  w.handle->firebaseInitialized = true;
  // One event after the switch shows up alone, so the four earlier ones were discarded and not
  // held back.
  FirebaseTrackingEvent::LogEvent(w.engine, "UI_Click");
  EXPECT_EQ(w.analytics->events, std::vector<std::string>{"UI_Click"});
}

}  // namespace
}  // namespace rp
