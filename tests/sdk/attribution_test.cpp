// The attribution bridge over the platform's attribution service: the stored install
// attribution, the header fields and self-defined properties it fills, and the install
// referrer call.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/attribution/desktop_attribution.h"
#include "platform/install_referrer/i_install_referrer.h"
#include "sdk/attribution/android_referrer.h"
#include "sdk/attribution/kovrin_apps_flyer_and_adjust.h"
#include "sdk/core/data/k_data_pool.h"
#include "sdk/core/repos/k_self_define_properties.h"
#include "sdk/temp_folder.h"
#include "support/log_capture.h"

namespace kovrin {
namespace {

using Key = KovrinAppsFlyerAndAdjust;

// The service as a script: remembers how it was started and knows an id.
struct ScriptedAttribution : rp::IAttributionService {
  // Keeps the whole configuration, callback included, so a test can see how the service was
  // started and later play the service reporting an attribution.
  std::optional<rp::AttributionConfig> started;
  void Start(rp::AttributionConfig config) override { started = std::move(config); }
  std::optional<std::string> Adid() const override { return "adid-7"; }
  void TrackAdRevenue(const rp::AdRevenue&) override {}
};

// One launch of the bridge with its own data folder, engine and scripted service. The text passed
// in stands for what an earlier launch stored.
struct BridgeWorld {
  // The stored text is saved before a test calls Start, which is when the bridge reads it.
  explicit BridgeWorld(const std::optional<std::string>& stored = std::nullopt)
      : pool(folder.str()), selfDefine(pool), bridge(engine, service) {
    if (stored) pool.Save<std::string>(Key::kKeyAdjustConversionData, *stored);
  }
  // The members are in order of need: the pool opens the folder, the properties use the pool, and
  // the bridge takes the engine and the service.
  test::TempFolder folder{"attribution"};
  rp::Engine engine;
  KDataPool pool;
  KSelfDefineProperties selfDefine;
  ScriptedAttribution service;
  KovrinAppsFlyerAndAdjust bridge;
};

TEST(KovrinAppsFlyerAndAdjust, AFirstLaunchStartsTheServiceAndWritesNoProperties) {
  BridgeWorld w;
  w.bridge.Start(w.pool, w.selfDefine);
  ASSERT_TRUE(w.service.started);
  EXPECT_EQ(w.service.started->appToken, "rougeparlor1");
  EXPECT_EQ(w.service.started->environment, "production");
  EXPECT_TRUE(w.service.started->suppressLog);
  EXPECT_TRUE(w.service.started->sendInBackground);
  // The default "absent" differs from the empty text, so this proves that the key was written and
  // not just left out.
  EXPECT_EQ(w.pool.GetOrDefault<std::string>(Key::kKeyAdjustConversionData, "absent"), "");
  EXPECT_TRUE(w.selfDefine.Properties().empty());
  const AttributionData now = w.bridge.Current();
  // The id is there although no attribution is stored, because it comes from the service and not
  // from the saved text.
  EXPECT_EQ(now.adjustID, "adid-7");
  EXPECT_FALSE(now.adjustNetwork);
}

TEST(KovrinAppsFlyerAndAdjust, AStoredTextWithOnlyANetworkSetsThatFieldAlone) {
  BridgeWorld w(R"({"network":"Leafy Ads"})");
  w.bridge.Start(w.pool, w.selfDefine);
  const AttributionData now = w.bridge.Current();
  EXPECT_EQ(now.adjustNetwork, "Leafy Ads");
  // Walks the remaining fields through pointers to members, so a value that lands in the wrong
  // field is caught.
  for (auto field : {&AttributionData::adjustTrackerToken, &AttributionData::adjustCampaign,
                     &AttributionData::adjustAdGroup, &AttributionData::adjustCreative, &AttributionData::adjustCostType,
                     &AttributionData::adjustCostAmount, &AttributionData::adjustCostCurrency})
    EXPECT_FALSE(now.*field);
  const nlohmann::json props = w.selfDefine.Properties();
  // Fields without a value are written as null and not left out, so one known network still
  // produces all nine properties.
  EXPECT_EQ(props.size(), 9u);
  EXPECT_EQ(props["adjustNetwork"], "Leafy Ads");
  EXPECT_TRUE(props["adjustCampaign"].is_null());
}

TEST(KovrinAppsFlyerAndAdjust, AStoredTextThatDoesNotParseIsLoggedClearedAndStartUpGoesOn) {
  BridgeWorld w("{not json");
  // The capture has to exist before Start, where the stored text is parsed and the complaint
  // logged.
  rp::test::LogCapture log;
  w.bridge.Start(w.pool, w.selfDefine);
  EXPECT_EQ(log.Count("the stored attribution is not a JSON object and is cleared"), 1);
  // Clearing the broken text keeps the next launch from stumbling over it again.
  EXPECT_EQ(w.pool.GetOrDefault<std::string>(Key::kKeyAdjustConversionData, "absent"), "");
  EXPECT_TRUE(w.service.started);
}

TEST(KovrinAppsFlyerAndAdjust, AReportedAttributionIsStoredWithItsEightKeysAndFillsTheFields) {
  BridgeWorld w;
  w.bridge.Start(w.pool, w.selfDefine);
  rp::AttributionRecord record;
  record.trackerToken = "abc123";
  record.network = "Leafy Ads";
  record.campaign = "spring";
  record.costAmount = 0.5;
  record.clickLabel = "not kept";
  // Calls the callback the bridge handed over at Start, just as the real service would when it
  // learns the attribution.
  w.service.started->onAttributionChanged(record);
  const std::string stored = w.pool.GetOrDefault<std::string>(Key::kKeyAdjustConversionData, "");
  // Unset values are stored as null, the keys are in alphabetical order, and the click label is
  // left out because it is not one of the eight kept keys.
  EXPECT_EQ(stored, R"({"adgroup":null,"campaign":"spring","costAmount":0.5,"costCurrency":null,"costType":null,)"
                    R"("creative":null,"network":"Leafy Ads","trackerToken":"abc123"})");
  const AttributionData now = w.bridge.Current();
  EXPECT_EQ(now.adjustTrackerToken, "abc123");
  EXPECT_EQ(now.adjustCampaign, "spring");
  // The cost arrives as the number 0.5 and is handed on as text.
  EXPECT_EQ(now.adjustCostAmount, "0.5");
  EXPECT_FALSE(now.adjustCreative);
  // The next launch reads it back before the service says anything.
  BridgeWorld next(stored);
  // The second world has a folder of its own, so the network can have come only from the stored
  // text passed to it.
  next.bridge.Start(next.pool, next.selfDefine);
  EXPECT_EQ(next.bridge.Current().adjustNetwork, "Leafy Ads");
}

// The desktop service: organic unless the settings name an attribution; the device id is
// unknown on the first launch until the first answer, and kept for the next.
TEST(DesktopAttribution, ReportsTheSettingsAttributionOnceAndKeepsTheDeviceId) {
  test::TempFolder folder("desktop_attribution");
  rp::EngineConfig config;
  config.dataDir = folder.str();
  std::string firstId;
  for (int launch = 0; launch < 2; ++launch) {
    // A new engine over the same folder for each round, so what survives from one to the next has
    // to have been saved on disk.
    rp::Engine engine(config);
    rp::DesktopAttribution service(engine, launch == 0 ? "" : R"({"network": "Leafy Ads", "costAmount": 1.25})");
    std::vector<rp::AttributionRecord> reported;
    rp::AttributionConfig c;
    c.onAttributionChanged = [&](const rp::AttributionRecord& r) { reported.push_back(r); };
    service.Start(c);
    if (launch == 0) {
      EXPECT_FALSE(service.Adid());
    }
    // 90 frames are 1.5 s, time enough for the answer to arrive and for a second, unwanted report
    // to show up.
    for (int i = 0; i < 90; ++i) engine.Tick(1.0f / 60);
    ASSERT_EQ(reported.size(), 1u);
    ASSERT_TRUE(service.Adid());
    if (launch == 0) {
      EXPECT_EQ(reported[0].network, "Organic");
      firstId = *service.Adid();
    } else {
      EXPECT_EQ(reported[0].network, "Leafy Ads");
      EXPECT_EQ(reported[0].costAmount, 1.25);
      // The id is made during the first launch, and the second must read it back and not make a
      // new one.
      EXPECT_EQ(*service.Adid(), firstId);
    }
  }
}

// Answers within the call itself, so each ask is finished when it returns and the calls can be
// compared in order.
struct AnsweringReferrer : rp::IInstallReferrer {
  rp::InstallReferrerAnswer answer;
  void GetInstallReferrer(std::function<void(const rp::InstallReferrerAnswer&)> done) override { done(answer); }
};

TEST(AndroidReferrer, CallsBackOnceEvenWhenTheServiceSucceedsWithNothing) {
  AnsweringReferrer service;
  std::vector<std::string> calls;
  auto ask = [&] {
    AndroidReferrer::GetInstallReferrer(
        service, [&](const std::string& r) { calls.push_back("success \"" + r + "\""); },
        [&](const std::string& m) { calls.push_back("fail \"" + m + "\""); });
  };
  // The call succeeds but carries no referrer, and this must reach the success callback as an
  // empty text and not count as a failure.
  service.answer.ok = true;
  ask();
  service.answer.referrer = "utm_source=leafy";
  ask();
  rp::test::LogCapture log;
  // Assigning a fresh answer resets the ok flag and the referrer left over from the calls above.
  service.answer = {};
  service.answer.responseCode = rp::IInstallReferrer::kServiceUnavailable;
  ask();
  // Only the message changes, so the response code from the previous ask still applies, and the
  // log shows code 1 twice.
  service.answer.message = "store gone";
  ask();
  // A failure without a message is passed on as "Unknown". One that has a message passes it
  // through unchanged.
  EXPECT_EQ(calls, (std::vector<std::string>{"success \"\"", "success \"utm_source=leafy\"", "fail \"Unknown\"",
                                             "fail \"store gone\""}));
  EXPECT_EQ(log.Count("Error occurred!"), 2);
  // Both failures log the general error line, but the message line appears once, for the failure
  // that had a message.
  EXPECT_EQ(log.Count("Exception message: store gone"), 1);
  EXPECT_EQ(log.Count("Response code: 1"), 2);
}

}  // namespace
}  // namespace kovrin
