/*
 * Builds the gateway request from the stored snapshot and the player's data, sends it and puts a
 * readable reply in place of the stored one. UpdateFromWeb drives the path: BuildRequest,
 * HttpRequest, ConfigResponse::FromJson, repo_.Save, then the emptied cache and the event. Each of
 * its returns leaves updateFromNet_ at Failed or Succeed.
 */
#include "sdk/core/config/kovrin_config.h"

#include "sdk/core/actions/main_thread_action.h"
#include "sdk/core/actions/unit_action.h"
#include "sdk/core/data/json_util.h"
#include "sdk/core/net/http_request.h"
#include "sdk/core/repos/k_device_info_repo.h"
#include "sdk/core/repos/k_player_info_repo.h"
#include "sdk/core/time/k_clock.h"
#include "sdk/core/time/k_time.h"

namespace kovrin {

// Everything but gatewayUrl is kept by reference, so those objects must outlive this one.
KovrinConfig::KovrinConfig(KConfigRepo& repo, KDeviceInfoRepo& device, KPlayerInfoRepo& player,
                           IHttpTransport& transport, KActionScheduler& scheduler, KThreadService& threads,
                           const KClock& clock, std::string gatewayUrl)
    : repo_(repo),
      device_(device),
      player_(player),
      transport_(transport),
      scheduler_(scheduler),
      threads_(threads),
      clock_(clock),
      gatewayUrl_(std::move(gatewayUrl)) {}

ConfigRequest KovrinConfig::BuildRequest() const {
  // One snapshot serves the whole request, so the test, entries and flags come from the same reply
  // even if Save runs meanwhile.
  const std::shared_ptr<const KConfigSnapshot> stored = repo_.Snapshot();
  ConfigRequest request;
  request.runningAbTesting = stored->response.runningAbTesting;
  request.packageName = device_.PackageName();
  for (const auto& [key, value] : stored->testingConfigs) request.abTestingConfigs[key] = value;
  for (const auto& [key, on] : stored->response.campaignMeta) request.campaignMeta[key] = on;

  KPlayerAdInfo& ad = player_.Ad();
  const std::optional<double> adLtv = ad.AdLtv();
  const int64_t firstLogin = player_.FirstLogInMillis();
  nlohmann::ordered_json& p = request.properties;
  p["platform"] = device_.Platform();
  p["appversion"] = device_.AppVersion();
  p["deviceId"] = device_.DeviceId();
  p["deviceName"] = device_.DeviceName();
  p["deviceOs"] = device_.DeviceOs();
  p["firstLogin"] = firstLogin;
  p["installVersion"] = player_.InstallVersion();
  p["accountId"] = player_.AccountID();
  p["level"] = player_.MaxPassedLevel();
  // Without a value the key is still written, as null.
  p["adLtv"] = adLtv ? nlohmann::ordered_json(*adLtv) : nlohmann::ordered_json(nullptr);
  p["interAdCount"] = ad.AdCountOf(AdType::Interstitial);
  p["rewardAdCount"] = ad.AdCountOf(AdType::Reward);
  p["inAppCount"] = 0;
  p["inAppMax"] = 0;
  p["inAppTotal"] = 0;
  p["inAppCurrency"] = "unknown";
  // A difference of two date numbers, not of elapsed milliseconds: 20003 now and 20000 at first
  // login give 3.
  p["retentionDay"] = KTime::DateSinceEpoch(clock_.NowUnixMillis()) - KTime::DateSinceEpoch(firstLogin);
  const nlohmann::json selfDefined = player_.SelfDefine().Properties();
  // Written last, so a self-defined "level" replaces the value set above but keeps its place in
  // the order. The dump and parse turn a json value into an ordered_json one.
  for (const auto& [key, value] : selfDefined.items()) p[key] = nlohmann::ordered_json::parse(value.dump());
  return request;
}

void KovrinConfig::UpdateFromWeb() {
  updateFromNet_ = ExecState::Processing;
  if (gatewayUrl_.empty()) {
    CoreLogger().Info("remote configuration: no gateway is set; the stored configuration stays");
    updateFromNet_ = ExecState::Failed;
    return;
  }
  const std::string body = BuildRequest().ToJson();
  HttpRequest request(scheduler_, transport_, gatewayUrl_ + kGatewayPath, body, "application/json");
  const std::optional<std::string> reply = request.InvokeAndGet();
  std::string problem;
  std::optional<ConfigResponse> response;
  if (!reply) {
    problem = KLogger::Describe(request.Exception());
  } else if (reply->find_first_not_of(" \t\r\n") == std::string::npos) {
    problem = "the reply was empty";
  } else {
    try {
      // FromJson fills `problem` itself when the reply has the wrong shape; text that does not
      // parse throws and is described below.
      response = ConfigResponse::FromJson(JsonUtil::Parse(*reply), problem);
    } catch (const std::exception& e) {
      problem = std::string("the reply is not JSON: ") + e.what();
    }
  }
  if (!response) {
    CoreLogger().Warning("remote configuration was not updated (" + problem + "); the stored configuration stays");
    updateFromNet_ = ExecState::Failed;
    return;
  }
  repo_.Save(std::move(*response));
  {
    // Must follow Save. Instance builds under this lock, so a class made from the old snapshot is
    // cached before the clear and goes with it; clearing first would let one stay.
    std::lock_guard<std::mutex> guard(cacheMutex_);
    cache_.clear();
  }
  updateFromNet_ = ExecState::Succeed;
  // Store, cache and state are already updated here, so handlers calling Instance do not get the
  // old classes. The lambda captures `this`, so this object must still exist when the action runs.
  auto announce = std::make_shared<MainThreadAction>(
      scheduler_, threads_, std::make_shared<UnitAction>(scheduler_, [this] { OnUpdateFromNet.Raise(); }));
  announce->Schedule();
}

}  // namespace kovrin
