/*
 * Takes a snapshot of the player, the device and the attribution when a message is made, and later
 * writes it out as JSON. The constructor copies the values into plain fields, so WriteHeader reads
 * no service and gives the same header however late it runs. The one lasting side effect is the
 * sequence number, which is advanced in the core's data pool for each message made, whether or not
 * it is ever sent.
 */
#include "sdk/analytics/basic_log.h"

#include <algorithm>

#include "sdk/analytics/k_analytics.h"
#include "sdk/analytics/k_guid.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/time/k_clock.h"
#include "sdk/core/time/k_time.h"

namespace kovrin {

namespace {

// Gives JSON null for a missing text, which keeps it distinct from an empty one, written as "".
nlohmann::ordered_json OrNull(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

}  // namespace

BasicLog::BasicLog(KAnalytics& analytics, const std::string& className) : analytics_(analytics) {
  KovrinCore& core = analytics.core();
  KDeviceInfoRepo& device = core.device();
  KPlayerInfoRepo& player = core.player();
  uuid = KGuid::NewGuid();
  appVersion = device.AppVersion();
  abTestingValue = player.AbTestingValue();
  abTestingVariable = player.AbTestingVariable();
  accountId = player.AccountID();
  installVersion = player.InstallVersion();
  const KDate firstLogin = player.FirstLoginDate();
  // The install day is the date of the first login, the same date that retentionDay below counts
  // from.
  installDay = firstLogin.ToString();
  // Whole calendar days in local time, not spans of 24 hours: a first login on day 20000 and today
  // being day 20003 give 3, and a first login late last evening already gives 1 after midnight. A
  // first login dated after today, as when the device clock was set back, gives 0 instead of a
  // negative count.
  retentionDay = int(std::max<int64_t>(0, KTime::LocalToday(core.clock()).DaysSinceEpoch() - firstLogin.DaysSinceEpoch()));
  deviceId = device.DeviceId();
  gameId = device.PackageName();
  gameName = device.GameName();
  platform = device.Platform();
  level = player.MaxPassedLevel();
  // BaseKovrinLog::CreatedTime returns this value, and DataWrapper::Of stores it as
  // clientSendTime, so it must stay in Unix milliseconds.
  clientCreateDate = core.clock().NowUnixMillis();
  adCount = player.Ad().AdCountOf(AdType::Interstitial) + player.Ad().AdCountOf(AdType::Reward);
  // The first message of a kind gets 0 and each later one the stored number plus 1, so
  // "KActionLog" counts 0, 1, 2 under the key "KActionLogapp_id". Changing a className therefore
  // starts its count again. The callback returns a value in both cases, which the unchecked
  // dereference of the result relies on.
  apiId = *core.dataPool().Compute<int>(className + "app_id",
                                        [](bool has, int last) -> std::optional<int> { return has ? last + 1 : 0; });
  advertisingId = core.advertisingId().Current();
  deviceOs = device.DeviceOs();
  deviceName = device.DeviceName();
  deviceModel = device.DeviceModel();
  screenWidth = device.ScreenWidth();
  screenHeight = device.ScreenHeight();
  screenDpi = device.ScreenDpi();
  deviceGpu = device.DeviceGpu();
  deviceCpu = device.DeviceCpu();
  language = device.Language();
  attribution = core.attribution().Current();
}

// The member names are spelled out here, apart from the C++ fields, so renaming a field leaves the
// JSON unchanged. The members appear in the order of these assignments, ahead of those from
// WriteFields, and a kind that reuses one of these names would overwrite the header's value.
void BasicLog::WriteHeader(nlohmann::ordered_json& out) const {
  const AttributionData& a = attribution;
  out["uuid"] = uuid;
  out["appVersion$"] = appVersion;
  out["abTestingValue$"] = abTestingValue;
  out["abTestingVariable$"] = abTestingVariable;
  out["accountId$$"] = accountId;
  out["installVersion$"] = installVersion;
  out["installDay$"] = installDay;
  out["retentionDay$"] = retentionDay;
  out["deviceId"] = deviceId;
  out["gameId"] = gameId;
  out["gameName"] = gameName;
  out["platform"] = platform;
  out["level"] = level;
  out["sdkVersion"] = sdkVersion;
  out["clientCreateDate"] = clientCreateDate;
  out["inAppCount"] = inAppCount;
  out["adCount"] = adCount;
  out["apiId"] = apiId;
  out["advertisingId"] = OrNull(advertisingId);
  out["idFv"] = OrNull(idFv);
  out["deviceOs"] = deviceOs;
  out["deviceName"] = deviceName;
  out["deviceModel"] = deviceModel;
  out["screenWidth"] = screenWidth;
  out["screenHeight"] = screenHeight;
  out["screenDpi"] = screenDpi;
  out["deviceGpu"] = deviceGpu;
  out["deviceCpu"] = deviceCpu;
  out["language"] = language;
  // Unknown attribution texts are written as null and not left out, so the header has the same
  // members in every message. The two flags among them, first launch and retargeting, are plain
  // values and are written directly.
  out["appsflyerId"] = OrNull(a.appsflyerId);
  out["appsflyerAdgroupID"] = OrNull(a.appsflyerAdgroupID);
  out["appsflyerOrigCost"] = OrNull(a.appsflyerOrigCost);
  out["appsflyerAfCostCurrency"] = OrNull(a.appsflyerAfCostCurrency);
  out["appsflyerIsFirstLaunch"] = a.appsflyerIsFirstLaunch;
  out["appsflyerCampaignID"] = OrNull(a.appsflyerCampaignID);
  out["appsflyerAfCid"] = OrNull(a.appsflyerAfCid);
  out["appsflyerMediaSource"] = OrNull(a.appsflyerMediaSource);
  out["appsflyerAdvertisingID"] = OrNull(a.appsflyerAdvertisingID);
  out["appsflyerAfStatus"] = OrNull(a.appsflyerAfStatus);
  out["appsflyerCostCentsUsd"] = OrNull(a.appsflyerCostCentsUsd);
  out["appsflyerAfCostValue"] = OrNull(a.appsflyerAfCostValue);
  out["appsflyerAfCostModel"] = OrNull(a.appsflyerAfCostModel);
  out["appsflyerAfAD"] = OrNull(a.appsflyerAfAD);
  out["appsflyerIsRetargeting"] = a.appsflyerIsRetargeting;
  out["appsflyerAdgroup"] = OrNull(a.appsflyerAdgroup);
  out["adjustID"] = OrNull(a.adjustID);
  out["adjustTrackerToken"] = OrNull(a.adjustTrackerToken);
  out["adjustNetwork"] = OrNull(a.adjustNetwork);
  out["adjustCampaign"] = OrNull(a.adjustCampaign);
  out["adjustAdGroup"] = OrNull(a.adjustAdGroup);
  out["adjustCreative"] = OrNull(a.adjustCreative);
  out["adjustCostType"] = OrNull(a.adjustCostType);
  out["adjustCostAmount"] = OrNull(a.adjustCostAmount);
  out["adjustCostCurrency"] = OrNull(a.adjustCostCurrency);
}

}  // namespace kovrin
