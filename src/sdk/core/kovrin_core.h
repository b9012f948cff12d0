#pragma once
// KovrinCore: the SDK's core, made once by the game (tests make their own, side by side):
// the data pool and files, the device and player repositories, the stored and remote
// configuration, the host with its events, the action scheduler and the main-thread
// service, and start-up. The game calls it at three moments, as the SDK expects:
//   constructor     before anything is shown: files, the data pool, the device facts
//   Init()          before the first scene: start-up begins (KovrinMain::Init)
//   StartServices() once the first scene is up: the per-frame pumps, the first-launch
//                   dates and the periodic data-pool save
// and then feeds the host its frames and focus changes. Shutdown (also run by the
// destructor) lets the actions under way finish for up to a grace period, then closes the
// transport so no worker waits out a time-out, ends the workers and writes the data pool.
#include <memory>
#include <string>

#include "sdk/core/actions/k_action_scheduler.h"
#include "sdk/core/actions/k_thread_service.h"
#include "sdk/core/config/k_config_repo.h"
#include "sdk/core/config/kovrin_config.h"
#include "sdk/core/data/k_data_pool.h"
#include "sdk/core/host/k_game_obj.h"
#include "sdk/core/net/i_http_transport.h"
#include "sdk/core/repos/device_facts.h"
#include "sdk/core/repos/k_device_info_repo.h"
#include "sdk/core/repos/k_player_info_repo.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/core/startup/i_advertising_id_service.h"
#include "sdk/core/startup/i_k_attribution.h"
#include "sdk/core/startup/k_config_init.h"
#include "sdk/core/startup/kovrin_advertising_id.h"
#include "sdk/core/startup/kovrin_main.h"
#include "sdk/core/startup/kovrin_sdk_init.h"

namespace kovrin {

class KClock;

// What the game hands the SDK. The clock, transport, advertising-id service and
// attribution bridge must outlive the KovrinCore.
struct KovrinCoreParts {
  const KClock* clock = nullptr;
  std::string persistentDataPath;  // "" keeps the data pool in memory only
  SdkSettings settings;
  IHttpTransport* transport = nullptr;
  DeviceFacts device;
  IAdvertisingIdService* advertisingId = nullptr;
  IKAttribution* attribution = nullptr;
  int workers = 4;  // threads of the action pump
};

class KovrinCore {
 public:
  // How often the data pool is written when something in it changed.
  static constexpr std::chrono::seconds kPoolSavePeriod{3};

  explicit KovrinCore(const KovrinCoreParts& parts);
  KovrinCore(const KovrinCore&) = delete;
  KovrinCore& operator=(const KovrinCore&) = delete;
  ~KovrinCore();

  void Init() { main_.Init(); }
  void StartServices();
  void Shutdown(std::chrono::milliseconds grace = std::chrono::milliseconds(0));

  const KClock& clock() const { return clock_; }
  KDataPool& dataPool() { return dataPool_; }
  KDeviceInfoRepo& device() { return device_; }
  KPlayerInfoRepo& player() { return player_; }
  KConfigRepo& configRepo() { return configRepo_; }
  KovrinConfig& config() { return config_; }
  KGameObj& host() { return host_; }
  KActionScheduler& scheduler() { return scheduler_; }
  KThreadService& threads() { return threads_; }
  KovrinMain& main() { return main_; }
  KovrinAdvertisingId& advertisingId() { return advertisingIdStep_; }
  IKAttribution& attribution() { return attribution_; }
  IHttpTransport& transport() { return transport_; }
  // The checked base address of the event service ("" when it is off).
  const std::string& eventServiceUrl() const { return eventServiceUrl_; }

 private:
  const KClock& clock_;
  IHttpTransport& transport_;
  IKAttribution& attribution_;
  std::string eventServiceUrl_;
  KDataPool dataPool_;
  KDeviceInfoRepo device_;
  KConfigRepo configRepo_;
  KPlayerInfoRepo player_;
  KGameObj host_;
  KThreadService threads_;
  KActionScheduler scheduler_;
  KovrinConfig config_;
  KovrinMain main_;
  KovrinAdvertisingId advertisingIdStep_;
  KovrinSDKInit attributionStep_;
  KConfigInit configStep_;
  bool started_ = false;
  bool shutDown_ = false;
};

}  // namespace kovrin
