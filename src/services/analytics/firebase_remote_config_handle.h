#pragma once
// FirebaseRemoteConfigHandle: the remote settings' handle. Once the services are
// available it fetches the settings (never from a cache) and, when the fetch succeeded,
// activates them and stores the six ad settings through the ad manager: "ADS_INTERVAL"
// and "TIME_RELOAD_COLLAP_AD" as whole numbers, "RESUME_ADS", "RESUME_INTER",
// "COLLAP_BANNER_ADMOB" and "RESET_INTERVAL_BEFORE_REWARD" as true or false. A setting
// missing from the fetched values, or of the wrong kind, is skipped (logged) and the
// others are stored. A failed fetch stores nothing, so the last stored settings stay.
// onFetchRemoteConfigDone then carries every value.
#include <map>
#include <string>

#include "common/listener_list.h"
#include "engine/component.h"
#include "platform/remote_config/config_value.h"
#include "services/analytics/i_sdk_firebase.h"

namespace rp {

class FirebaseRemoteConfigHandle : public Component, public ISdkFirebase {
 public:
  using Values = std::map<std::string, ConfigValue>;

  ListenerList<const Values&> onFetchRemoteConfigDone;
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

  void InitSdkFirebase(DependencyStatus status) override;
  // Fetches, and raises `done` with every value once they are activated and stored.
  void FetchRemoteConfig(ListenerList<const Values&>& done);

  void Awake() override;

 private:
  void OnFetchDone(ListenerList<const Values&>& done);
  void StoreAdSettings(const Values& values);
};

}  // namespace rp
