#pragma once
// DesktopRemoteConfig: the desktop's remote settings. The "server" is the settings file's
// "remoteConfig" object (each value as its text: 30, true, "x"); a fetch answers after
// kFetchSeconds of real time, or fails when the file says "remoteConfigFetchFails": true.
// Without the object a fetch succeeds with no values.
#include <map>
#include <string>

#include "engine/ref.h"
#include "platform/remote_config/i_remote_config_service.h"

namespace rp {

class Engine;

class DesktopRemoteConfig : public IRemoteConfigService {
 public:
  static constexpr const char* kSettingValues = "remoteConfig";
  static constexpr const char* kSettingFails = "remoteConfigFetchFails";
  static constexpr float kFetchSeconds = 0.5f;

  // `serverJson`: the values as a JSON object text ("" for none); `fails`: every fetch fails.
  DesktopRemoteConfig(Engine& engine, const std::string& serverJson, bool fails);

  void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) override;
  void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) override;
  ConfigInfo Info() const override { return info_; }
  void ActivateAsync(std::function<void(bool changed)> done) override;
  std::map<std::string, ConfigValue> AllValues() const override;

 private:
  Engine& engine_;
  std::map<std::string, std::string> server_, defaults_, fetched_, active_;
  bool fails_ = false;
  bool hasFetched_ = false;  // fetched values wait for activation
  ConfigInfo info_;
  LifeToken life_;
};

}  // namespace rp
