#pragma once
// A headless engine for the ad and analytics managers, with scripted outside services:
// a mediation whose loads and shows the test answers, an analytics service and an
// attribution service that record what they are told, and a publisher log that records
// the ad revenue records. The analytics handle is up (events are sent) unless a test says
// otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/flow/default_publisher_log.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "platform/analytics/i_analytics_service.h"
#include "platform/attribution/i_attribution_service.h"
#include "platform/mediation/i_mediation.h"
#include "services/analytics/firebase_analytic_handle.h"

namespace rp::test {

// One line per event: "ads_reward_load level=000 rewardFor=ClaimEndMakeUp".
struct RecordingAnalytics : IAnalyticsService {
  std::vector<std::string> events;
  void SetAnalyticsCollectionEnabled(bool) override {}
  void SetUserId(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    std::string line = name;
    for (const AnalyticsParameter& p : parameters) {
      line += " " + p.name + "=";
      if (auto* text = std::get_if<std::string>(&p.value)) line += *text;
      else if (auto* whole = std::get_if<int64_t>(&p.value)) line += std::to_string(*whole);
      else line += std::to_string(std::get<double>(p.value));
    }
    events.push_back(line);
  }
};

struct RecordingAttribution : IAttributionService {
  std::vector<AdRevenue> revenues;
  void Start(AttributionConfig) override {}
  std::optional<std::string> Adid() const override { return std::nullopt; }
  void TrackAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }
};

struct RevenueLog : DefaultPublisherLog {
  std::vector<std::string> records;
  void SendAdRevenueLog(AdLogType type, const std::string& where, const std::string& precision,
                        const std::string& country, double revenue, const std::string& network,
                        const std::string& mediation, int level) override {
    records.push_back(std::to_string(int(type)) + " \"" + where + "\" " + precision + " \"" + country + "\" " +
                      std::to_string(revenue) + " " + network + " " + mediation + " " + std::to_string(level));
  }
};

// The mediation as the test plays it: loads are recorded with the real time they were
// asked for, and the test answers them through the registered events.
struct ScriptedMediation : IMediation {
  Engine* engine = nullptr;
  std::function<void()> initialized;
  RewardedAdEvents rewarded;
  InterstitialAdEvents interstitial;
  std::vector<float> rewardedLoads, interLoads;  // unscaled times of the loads asked for
  std::vector<std::string> shows;                // placements shown
  bool ready = false;

  void Initialize(std::function<void()> onInitialized) override { initialized = std::move(onInitialized); }
  void SetRewardedEvents(RewardedAdEvents events) override { rewarded = std::move(events); }
  void LoadRewardedAd(const std::string&) override { rewardedLoads.push_back(engine->time().unscaledTime); }
  bool IsRewardedAdReady(const std::string&) const override { return ready; }
  void ShowRewardedAd(const std::string&, const std::string& placement) override {
    shows.push_back(placement);
    ready = false;
  }
  void SetInterstitialEvents(InterstitialAdEvents events) override { interstitial = std::move(events); }
  void LoadInterstitial(const std::string&) override { interLoads.push_back(engine->time().unscaledTime); }
};

inline AdInfo RewardedInfo(double revenue) {
  AdInfo info;
  info.adUnitIdentifier = "unit";
  info.adFormat = "REWARDED";
  info.networkName = "TestNetwork";
  info.revenue = revenue;
  info.revenuePrecision = "exact";
  return info;
}

class AdsWorld {
 public:
  static constexpr float kDt = 1.0f / 60;

  explicit AdsWorld(bool analyticsUp = true) {
    mediation->engine = &engine;
    Mediation::Set(engine, mediation);
    AnalyticsService::Set(engine, analytics);
    AttributionService::Set(engine, attribution);
    GameFlowHooks::Of(engine).SetPublisherLog(publisherLog);
    handle = engine.scene().CreateObject("FirebaseAnalyticHandle")->AddComponent<FirebaseAnalyticHandle>();
    handle->firebaseInitialized = analyticsUp;
  }

  void Wait(float seconds) {
    const int frames = int(seconds / kDt + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Tick(kDt);
  }

  Engine engine;
  std::shared_ptr<ScriptedMediation> mediation = std::make_shared<ScriptedMediation>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
  std::shared_ptr<RevenueLog> publisherLog = std::make_shared<RevenueLog>();
  FirebaseAnalyticHandle* handle = nullptr;
};

}  // namespace rp::test
