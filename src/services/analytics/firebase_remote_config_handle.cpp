/*
 * Works through a chain of asynchronous steps: set empty defaults, fetch, check the status,
 * activate, store the ad settings, then raise the listeners. Each callback first checks that the
 * component still exists. Because storing comes before raising, a listener that reads the ad
 * settings finds the new ones in place.
 */
#include "services/analytics/firebase_remote_config_handle.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "platform/remote_config/i_remote_config_service.h"
#include "services/ads/ads_manager.h"

namespace rp {

namespace {

// The value of `key` read as T; nothing (logged) when it is missing or not a T.
template <class T>
std::optional<T> Read(const FirebaseRemoteConfigHandle::Values& values, const char* key,
                      std::optional<T> (ConfigValue::*as)() const, const char* kind) {
  auto it = values.find(key);
  if (it == values.end()) {
    // A setting the server leaves unset is usual, not a fault.
    Log().info("remote config: no \"{}\" among the fetched values; it keeps its stored value", key);
    return std::nullopt;
  }
  // `as` points to a ConfigValue member function, so one template serves both numbers and flags;
  // an empty result means the value did not convert.
  std::optional<T> value = (it->second.*as)();
  if (!value)
    Log().error("remote config: \"{}\" = \"{}\" is not {}; it keeps its stored value", key, it->second.StringValue(), kind);
  return value;
}

// Limits a 64-bit value to the int range before narrowing it: 3000000000 becomes 2147483647
// instead of wrapping.
int Clamped(int64_t v) { return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())); }

}  // namespace

void FirebaseRemoteConfigHandle::Awake() {
  Ref<FirebaseRemoteConfigHandle> self(this);
  onFetchRemoteConfigDone.Subscribe([self](const Values&) {
    if (self) Log().debug("fetch remote config done !");
  });
}

void FirebaseRemoteConfigHandle::InitSdkFirebase(DependencyStatus status) {
  dependencyStatus = status;
  if (status != DependencyStatus::Available) {
    Log().error("Could not resolve all Firebase dependencies: {}\nFirebase SDK is not safe to use here.", ToString(status));
    return;
  }
  FetchRemoteConfig(onFetchRemoteConfigDone);
}

// `done` is captured by reference all the way to the activation callback, so the list must live
// that long. InitSdkFirebase passes the component's own member, which the checks on `self` cover.
void FirebaseRemoteConfigHandle::FetchRemoteConfig(ListenerList<const Values&>& done) {
  Ref<FirebaseRemoteConfigHandle> self(this);
  IRemoteConfigService& config = RemoteConfig::Of(engine());
  config.SetDefaultsAsync({}, [self, &config, &done] {
    if (!self) return;
    config.FetchAsync(std::chrono::seconds(0), [self, &done] {
      if (self) self->OnFetchDone(done);
    });
  });
}

void FirebaseRemoteConfigHandle::OnFetchDone(ListenerList<const Values&>& done) {
  IRemoteConfigService& config = RemoteConfig::Of(engine());
  // The callback also comes after a failed fetch, so the status decides whether to go on. On
  // failure `done` is not raised, and a listener cannot count on being called.
  const ConfigInfo info = config.Info();
  if (info.lastFetchStatus != LastFetchStatus::Success) {
    Log().info("remote config: the fetch did not succeed; the stored ad settings stay");
    return;
  }
  Ref<FirebaseRemoteConfigHandle> self(this);
  // The bool result is ignored: the values are stored and raised either way.
  config.ActivateAsync([self, &config, &done, info](bool) {
    if (!self) return;
    const Values values = config.AllValues();
    self->StoreAdSettings(values);
    done.Raise(values);
    Log().debug("Remote data loaded and ready (last fetch time {}).", info.fetchTime);
  });
}

void FirebaseRemoteConfigHandle::StoreAdSettings(const Values& values) {
  Engine& e = engine();
  const char* kNumber = "a whole number";
  const char* kFlag = "true or false";
  // The test is on the optional, not on the value inside it, so a fetched 0 or false is stored
  // like any other value.
  if (auto v = Read<int64_t>(values, AdsManager::KEY_ADS_INTERVAL, &ConfigValue::LongValue, kNumber))
    AdsManager::SetADS_INTERVAL(e, Clamped(*v));
  if (auto v = Read<bool>(values, AdsManager::KEY_RESUME_ADS, &ConfigValue::BooleanValue, kFlag))
    AdsManager::SetRESUME_ADS(e, *v);
  if (auto v = Read<bool>(values, AdsManager::KEY_RESUME_INTER, &ConfigValue::BooleanValue, kFlag))
    AdsManager::SetRESUME_INTER(e, *v);
  if (auto v = Read<bool>(values, AdsManager::KEY_COLLAP_BANNER_ADMOB, &ConfigValue::BooleanValue, kFlag))
    AdsManager::SetCOLLAP_BANNER_ADMOB(e, *v);
  if (auto v = Read<bool>(values, AdsManager::KEY_RESET_INTERVAL_BEFORE_REWARD, &ConfigValue::BooleanValue, kFlag))
    AdsManager::SetRESET_INTERVAL_BEFORE_REWARD(e, *v);
  if (auto v = Read<int64_t>(values, AdsManager::KEY_TIME_RELOAD_COLLAP_AD, &ConfigValue::LongValue, kNumber))
    AdsManager::SetTIME_RELOAD_COLLAP_AD(e, Clamped(*v));
  // Settings kept across launches: on disk now, not only at the next save.
  e.prefs().Save();
}

}  // namespace rp
