#include "app/known_settings.h"

namespace rp {

const std::vector<SettingKey>& KnownSettings() {
  static const std::vector<SettingKey> keys = {
      // Base address of the publisher's event service (analytics logs); empty: nothing is sent.
      {"eventServiceUrl", SettingKey::Type::Text},
      // Base address of the publisher's configuration gateway; empty: no remote configuration.
      {"configGatewayUrl", SettingKey::Type::Text},
      // The game's store page, opened by the rating popup; empty: the store page of the app id.
      {"storeUrl", SettingKey::Type::Text},
      // The desktop's house ads: the share of loads that fill (0 to 1, default 1), the
      // seconds a load takes (1), the US dollars one video earns (0.0125; negative: none
      // told) and the seconds a video plays before its reward (5).
      {"adFillRate", SettingKey::Type::Number},
      {"adLoadSeconds", SettingKey::Type::Number},
      {"adRevenue", SettingKey::Type::Number},
      {"adVideoSeconds", SettingKey::Type::Number},
      // Ad consent without the dialog: "accept" or "decline" (stored as the player's
      // answer), or "updateFails"; absent: the player is asked on the first launch.
      {"consent", SettingKey::Type::Text},
      // The remote settings the desktop's remote config serves ({"ADS_INTERVAL": 30, ...}),
      // and a switch that makes every fetch fail.
      {"remoteConfig", SettingKey::Type::Object},
      {"remoteConfigFetchFails", SettingKey::Type::Flag},
      // The install's attribution ({"network": "...", "campaign": "...", ...}); absent: organic.
      {"attribution", SettingKey::Type::Object},
      // The install referrer a store would give; absent: none (not supported on the desktop).
      {"installReferrer", SettingKey::Type::Text},
      // An advertising id; absent: the all-zero id of a device with ad tracking limited.
      {"advertisingId", SettingKey::Type::Text},
  };
  return keys;
}

}  // namespace rp
