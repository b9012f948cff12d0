// The player and device facts the SDK keeps across launches.
#include <gtest/gtest.h>

#include "sdk/core/repos/k_device_info_repo.h"
#include "sdk/core/repos/sha1.h"
#include "sdk/sdk_fixture.h"

namespace kovrin {
namespace {

// Checks what the repositories store and read back, mostly by changing values, relaunching the
// fixture or building a second repository on the same data pool, and reading again. Facts of the
// first launch must not change later, counters must go on from where they were, and a device or
// advertising id must survive a later start that offers a worse one.
TEST(KPlayerInfoRepo, CountersAndFirstDatesSurviveRelaunches) {
  test::SdkFixture sdk;
  KPlayerInfoRepo* player = &sdk.core->player();
  player->Start();
  EXPECT_EQ(player->SessionId(), 1);
  EXPECT_EQ(player->SessionId(), 1);  // once a launch
  const KDateTime firstDate = player->FirstLogInDateTime();
  EXPECT_EQ(firstDate.ToString(), "2024-03-01 17:00:00+07:00");
  EXPECT_EQ(player->InstallVersion(), "1.4.0");
  player->SetMaxPassedLevel(5);
  player->SetMaxPassedLevel(3);
  // The later, lower value of 3 is ignored: the setter keeps the maximum.
  EXPECT_EQ(player->MaxPassedLevel(), 5);
  EXPECT_EQ(player->Ad().IncrementAdCount(AdType::Reward), 1);
  EXPECT_EQ(player->Ad().IncrementAdCount(AdType::Reward), 2);
  player->Ad().SetAdLtv(0.25);

  sdk.clock.Advance(std::chrono::hours(30));
  sdk.Relaunch(test::SdkOptions().Version("1.5.0"));
  // Fetched again after the relaunch; the pointer from the earlier launch must not be used any
  // more.
  player = &sdk.core->player();
  player->Start();
  EXPECT_EQ(player->SessionId(), 2);
  EXPECT_EQ(player->FirstLogInDateTime(), firstDate);
  EXPECT_EQ(player->FirstLogInMillis(), test::FakeClock::kStart);
  EXPECT_EQ(player->InstallVersion(), "1.4.0");  // the first launch's, after the update
  EXPECT_EQ(player->MaxPassedLevel(), 5);
  EXPECT_EQ(player->Ad().AdCountOf(AdType::Reward), 2);
  EXPECT_EQ(player->Ad().AdCountOf(AdType::Interstitial), 0);
  EXPECT_EQ(player->Ad().AdLtv(), 0.25);
  EXPECT_EQ(sdk.core->dataPool().Text("Analytic_SDK_Data_Reward_Ad_Count"), "2");
}

TEST(KPlayerInfoRepo, AdCountsStayExactUnderConcurrentIncrements) {
  test::SdkFixture sdk(test::SdkOptions().InMemory());
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) sdk.core->player().Ad().IncrementAdCount(AdType::Interstitial);
    });
  for (auto& t : threads) t.join();
  // 4 threads with 250 increments each give 1000; an update lost between reading and writing would
  // leave fewer.
  EXPECT_EQ(sdk.core->player().Ad().AdCountOf(AdType::Interstitial), 1000);
}

TEST(KDeviceInfoRepo, TheDeviceIdTakesTheFirstUsableCandidateAndKeepsIt) {
  test::SdkFixture sdk(test::SdkOptions().InMemory());
  const DeviceFacts facts = test::PhoneFacts();
  EXPECT_EQ(sdk.core->device().DeviceId(), KDeviceInfoRepo::CreateUniqueString(facts));
  // With no better id at hand, the device id is a hash of the joined facts in their original
  // letter case, although DeviceModel returns its fact in lower case.
  EXPECT_EQ(KDeviceInfoRepo::CreateUniqueString(facts), Sha1Hex("TP-1HandheldMesaOpenGL"));
  EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(sdk.core->device().DeviceModel(), "tp-1");  // facts are lower-cased
  for (const char* unusable : {"", "Unknown", "00000000-0000-0000-0000-000000000000"})
    EXPECT_FALSE(KDeviceInfoRepo::IsKnownId(unusable)) << unusable;

  KDataPool pool("");
  pool.Save("kovrin_analytics_advertising_id", std::string("ad-id-7"));
  // An advertising id in the pool goes ahead of the hash of the facts.
  EXPECT_EQ(KDeviceInfoRepo(facts, pool).DeviceId(), "ad-id-7");
  pool.Save("KDeviceInfoRepo_Device_Id", 12);  // not a text: made again
  DeviceFacts withSecure = facts;
  withSecure.secureDeviceId = "secure-1";
  // The secure id wins over the advertising id, which is still in the pool.
  EXPECT_EQ(KDeviceInfoRepo(withSecure, pool).DeviceId(), "secure-1");
  // These facts have no secure id, so the value can only come from the pool, where the line above
  // stored it.
  EXPECT_EQ(KDeviceInfoRepo(facts, pool).DeviceId(), "secure-1");  // stored from then on
}

TEST(KovrinAdvertisingId, AnAllZeroOrFailingFetchKeepsThePreviousId) {
  struct Case {
    const char* name;
    std::function<std::string()> fetch;
    const char* expected;
  };
  const Case cases[] = {{"new id", [] { return std::string("ad-2"); }, "ad-2"},
                        {"all zero", [] { return std::string("00000000-0000-0000-0000-000000000000"); }, "ad-1"},
                        {"throws", []() -> std::string { throw std::runtime_error("no service"); }, "ad-1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::SdkFixture sdk(test::SdkOptions().InMemory());
    // Saved before the services start, so that the fetch has an earlier id to replace or to leave
    // alone.
    sdk.core->dataPool().Save("kovrin_analytics_advertising_id", std::string("ad-1"));
    sdk.advertisingId.fetch = c.fetch;
    sdk.core->StartServices();
    sdk.core->Init();
    // Start-up must complete in each case, also when the fetch throws.
    ASSERT_TRUE(sdk.FramesUntil([&] { return sdk.core->main().InitComplete(); }));
    EXPECT_EQ(sdk.core->advertisingId().Current(), c.expected);
    // The id in use and the stored one must agree, otherwise the next launch would go on with a
    // different id.
    EXPECT_EQ(sdk.core->dataPool().GetOrDefault<std::string>("kovrin_analytics_advertising_id", ""), c.expected);
  }
}

}  // namespace
}  // namespace kovrin
