/*
 * Plays a config server out of the settings file. Values move through three maps: server_ is
 * filled at construction, a successful fetch copies it to fetched_, and ActivateAsync copies that
 * to active_, where AllValues lays it over the defaults. Fetched values therefore stay out of
 * sight until they are activated. Answers come through delayed calls tied to life_ and run on
 * unscaled time.
 */
#include "platform/remote_config/desktop_remote_config.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/tween.h"

namespace rp {

namespace {

std::string UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

template <>
std::shared_ptr<IRemoteConfigService> PlatformService<IRemoteConfigService>::MakeDesktop(Engine& engine) {
  return std::make_shared<DesktopRemoteConfig>(engine, engine.settings().GetObjectJson(DesktopRemoteConfig::kSettingValues),
                                               engine.settings().GetFlag(DesktopRemoteConfig::kSettingFails));
}

DesktopRemoteConfig::DesktopRemoteConfig(Engine& engine, const std::string& serverJson, bool fails)
    : engine_(engine), fails_(fails) {
  if (serverJson.empty()) return;
  const nlohmann::json values = nlohmann::json::parse(serverJson, nullptr, false);
  if (!values.is_object()) {
    Log().error("remote config: the settings' {} is not an object; the server has no values", kSettingValues);
    return;
  }
  // Strings are taken without their quotes and other values as their JSON text, so 25 becomes "25"
  // and true becomes "true", ready for ConfigValue to read.
  for (const auto& [key, value] : values.items()) server_[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

void DesktopRemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) {
  defaults_ = std::move(defaults);
  engine_.tweens().DelayedCall(0, [done = std::move(done)] { done(); }, &life_).SetUnscaled();
}

void DesktopRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) {
  // With a positive expiration an earlier fetch is good enough, whatever its age; zero forces a
  // new one.
  if (hasFetched_ && cacheExpiration.count() > 0 && !fails_) {
    engine_.tweens().DelayedCall(0, [done = std::move(done)] { done(); }, &life_).SetUnscaled();
    return;
  }
  info_.lastFetchStatus = LastFetchStatus::Pending;
  engine_.tweens().DelayedCall(kFetchSeconds, [this, done = std::move(done)] {
    if (fails_) {
      info_.lastFetchStatus = LastFetchStatus::Failure;
      Log().warn("remote config: the fetch failed (the settings file says so)");
    } else {
      info_.lastFetchStatus = LastFetchStatus::Success;
      info_.fetchTime = UtcNow();
      fetched_ = server_;
      hasFetched_ = true;
    }
    done();
  }, &life_).SetUnscaled();
}

void DesktopRemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
  // Compared before the copy below, which would make the two maps equal; with nothing fetched it
  // is false.
  const bool changed = hasFetched_ && fetched_ != active_;
  if (hasFetched_) active_ = fetched_;
  engine_.tweens().DelayedCall(0, [changed, done = std::move(done)] { done(changed); }, &life_).SetUnscaled();
}

std::map<std::string, ConfigValue> DesktopRemoteConfig::AllValues() const {
  std::map<std::string, ConfigValue> all;
  for (const auto& [key, text] : defaults_) all[key] = ConfigValue(text);
  // Written second so an active value replaces a default: "10" with an active "25" gives "25".
  for (const auto& [key, text] : active_) all[key] = ConfigValue(text);
  return all;
}

}  // namespace rp
