#pragma once
// IRemoteConfigService: remote settings. The game gives in-app defaults, fetches the
// server's values, activates them and reads every value it knows. Each step answers later,
// on the main thread; a fetch that failed still completes, and its status tells.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/platform_service.h"
#include "platform/remote_config/config_value.h"

namespace rp {

enum class LastFetchStatus { Pending, Success, Failure };

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  std::string fetchTime;  // of the last successful fetch ("" before one), UTC
};

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  virtual void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) = 0;
  // Fetches from the server unless values younger than `cacheExpiration` are at hand.
  virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) = 0;
  virtual ConfigInfo Info() const = 0;
  // Makes the fetched values the ones read; `done` tells whether anything changed.
  virtual void ActivateAsync(std::function<void(bool changed)> done) = 0;
  // The defaults, overridden by the activated values.
  virtual std::map<std::string, ConfigValue> AllValues() const = 0;
};

// The engine's remote config: RemoteConfig::Of(engine).
using RemoteConfig = PlatformService<IRemoteConfigService>;
template <>
std::shared_ptr<IRemoteConfigService> PlatformService<IRemoteConfigService>::MakeDesktop(Engine& engine);

}  // namespace rp
