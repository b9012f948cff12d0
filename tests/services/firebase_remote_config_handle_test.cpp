/*
 * Feeds the remote config handle fixed JSON and checks which ad settings end up in the engine's
 * prefs. ConfigWorld installs the config source, creates the handle and subscribes to its result;
 * Fetch passes a status to the handle and plays frames. The AdsManager getters then show what was
 * stored, while the raised count and the log tell how the fetch ended. A value that a test expects
 * to survive must be stored before Fetch is called.
 */
#include "services/analytics/firebase_remote_config_handle.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "platform/remote_config/desktop_remote_config.h"
#include "services/ads/ads_manager.h"
#include "support/log_capture.h"

namespace rp {
namespace {

// Debug lines are captured too while this lives.
struct DebugLines {
  // Changes the level of the shared logger, and the destructor sets it to info without remembering
  // the earlier level. Declared before the log capture, it is destroyed after it.
  DebugLines() { Log().set_level(spdlog::level::debug); }
  ~DebugLines() { Log().set_level(spdlog::level::info); }
};

// The handle over the desktop's remote config, serving `server` (or failing every fetch).
struct ConfigWorld {
  // The source is installed before the handle is created. The subscription captures this, so a
  // world has to stay where it was built.
  explicit ConfigWorld(const std::string& server, bool fails = false) {
    RemoteConfig::Set(engine, std::make_shared<DesktopRemoteConfig>(engine, server, fails));
    handle = engine.scene().CreateObject("FirebaseRemoteConfigHandle")->AddComponent<FirebaseRemoteConfigHandle>();
    handle->onFetchRemoteConfigDone.Subscribe([this](const FirebaseRemoteConfigHandle::Values& v) {
      ++raised;
      values = v;
    });
  }
  // 120 frames of 1/60 second give the fetch two seconds of engine time. They are played after a
  // bad status too, so a fetch that started anyway would have time to show.
  void Fetch(DependencyStatus status = DependencyStatus::Available) {
    handle->InitSdkFirebase(status);
    for (int i = 0; i < 120; ++i) engine.Tick(1.0f / 60);
  }
  Engine engine;
  FirebaseRemoteConfigHandle* handle = nullptr;
  int raised = 0;
  FirebaseRemoteConfigHandle::Values values;
};

TEST(FirebaseRemoteConfigHandle, StoresTheSixAdSettingsOfASuccessfulFetch) {
  // COLLAP_BANNER_ADMOB arrives as the text "true" and the other flags as JSON booleans; both
  // forms must be understood. OTHER is not an ad setting, but subscribers still receive it.
  ConfigWorld w(R"({"ADS_INTERVAL": 40, "RESUME_ADS": false, "RESUME_INTER": true, "COLLAP_BANNER_ADMOB": "true",
                    "RESET_INTERVAL_BEFORE_REWARD": true, "TIME_RELOAD_COLLAP_AD": 12, "OTHER": "x"})");
  DebugLines debug;
  test::LogCapture log;
  w.Fetch();
  Engine& e = w.engine;
  EXPECT_EQ(AdsManager::ADS_INTERVAL(e), 40);
  EXPECT_FALSE(AdsManager::RESUME_ADS(e));
  EXPECT_TRUE(AdsManager::RESUME_INTER(e));
  EXPECT_TRUE(AdsManager::COLLAP_BANNER_ADMOB(e));
  EXPECT_TRUE(AdsManager::RESET_INTERVAL_BEFORE_REWARD(e));
  EXPECT_EQ(AdsManager::TIME_RELOAD_COLLAP_AD(e), 12);
  EXPECT_EQ(w.raised, 1);
  EXPECT_EQ(w.values.at("OTHER").StringValue(), "x");
  EXPECT_EQ(log.Count("fetch remote config done !"), 1);
  // The text stops before the time itself, which the test does not fix.
  EXPECT_EQ(log.Count("Remote data loaded and ready (last fetch time "), 1);
}

TEST(FirebaseRemoteConfigHandle, AMissingOrMalformedKeyIsSkippedAndTheOthersAreStored) {
  // COLLAP_BANNER_ADMOB is left out and RESET_INTERVAL_BEFORE_REWARD is no flag. Valid keys come
  // after both, so giving up at the first bad one would be noticed.
  ConfigWorld w(R"({"ADS_INTERVAL": 30, "RESUME_ADS": true, "RESUME_INTER": false, "RESET_INTERVAL_BEFORE_REWARD": "maybe",
                    "TIME_RELOAD_COLLAP_AD": 45})");
  Engine& e = w.engine;
  // These three read false when nothing is stored. Setting them to true first makes a kept value
  // differ from the default, and gives the fetched false a key to delete.
  AdsManager::SetRESUME_INTER(e, true);
  AdsManager::SetCOLLAP_BANNER_ADMOB(e, true);
  AdsManager::SetRESET_INTERVAL_BEFORE_REWARD(e, true);
  DebugLines debug;
  test::LogCapture log;
  w.Fetch();
  EXPECT_EQ(AdsManager::ADS_INTERVAL(e), 30);
  EXPECT_FALSE(e.prefs().HasKey(AdsManager::KEY_RESUME_INTER));  // false deletes the stored key
  EXPECT_TRUE(AdsManager::COLLAP_BANNER_ADMOB(e));              // missing: kept as stored
  EXPECT_TRUE(AdsManager::RESET_INTERVAL_BEFORE_REWARD(e));     // not a flag: kept as stored
  EXPECT_EQ(AdsManager::TIME_RELOAD_COLLAP_AD(e), 45);          // after the missing key, still stored
  // Skipped keys do not make the fetch a failure: subscribers are still told, once.
  EXPECT_EQ(w.raised, 1);
  EXPECT_EQ(log.Count("no \"COLLAP_BANNER_ADMOB\" among the fetched values"), 1);
  EXPECT_EQ(log.Count("\"RESET_INTERVAL_BEFORE_REWARD\" = \"maybe\" is not true or false"), 1);
}

TEST(FirebaseRemoteConfigHandle, AFailedFetchOrUnavailableServicesLeaveTheStoredSettings) {
  for (bool unavailable : {false, true}) {
    // The two passes fail in different places. In the first the services are available and the
    // fetch itself fails; in the second the source would deliver 99, but the status must keep the
    // handle from using it.
    ConfigWorld w(R"({"ADS_INTERVAL": 99})", /*fails=*/!unavailable);
    // 33 is neither the default 25 nor the served 99, so both a deleted and an overwritten setting
    // would be caught.
    AdsManager::SetADS_INTERVAL(w.engine, 33);
    DebugLines debug;
  test::LogCapture log;
    w.Fetch(unavailable ? DependencyStatus::UnavailableMissing : DependencyStatus::Available);
    EXPECT_EQ(AdsManager::ADS_INTERVAL(w.engine), 33);
    EXPECT_EQ(w.raised, 0);
    if (unavailable) {
      // The newline in the searched text makes the line end right after the status name.
      EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableMissing\n"), 1);
    }
  }
}

}  // namespace
}  // namespace rp
