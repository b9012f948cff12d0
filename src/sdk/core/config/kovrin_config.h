#pragma once
// KovrinConfig: the player's remote configuration. UpdateFromWeb (a worker thread) asks
// the A/B gateway for it and, on a readable reply, stores it and raises OnUpdateFromNet on
// the main thread; any failure (gateway off, no reply, a refusal, an empty or unreadable
// reply) sets UpdateFromNet to Failed and keeps the stored configuration. The request runs
// outside every lock that readers take: readers see the immutable snapshot of the stored
// reply, which is swapped in one step when a new one has arrived, so nothing on the main
// thread ever waits for the network.
//
// Configuration classes (plain structs with a from_json reading their fields by name) are
// built from the configuration entries by Instance<T>, once per stored reply; a value of
// the wrong kind makes the whole class fall back to its defaults, with an error line.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "sdk/core/config/config_request.h"
#include "sdk/core/config/k_config_repo.h"
#include "sdk/core/host/k_event.h"
#include "sdk/core/log/k_logger.h"
#include "sdk/core/startup/exec_state.h"

namespace kovrin {

class IHttpTransport;
class KActionScheduler;
class KClock;
class KDeviceInfoRepo;
class KPlayerInfoRepo;
class KThreadService;

class KovrinConfig {
 public:
  static constexpr const char* kGatewayPath = "/kapigateway/abtestingservice/sdk-request/get-config";

  // `gatewayUrl` is the checked base address of the gateway ("" when it is off).
  KovrinConfig(KConfigRepo& repo, KDeviceInfoRepo& device, KPlayerInfoRepo& player, IHttpTransport& transport,
               KActionScheduler& scheduler, KThreadService& threads, const KClock& clock, std::string gatewayUrl);

  ExecState UpdateFromNet() const { return updateFromNet_; }
  // Raised on the main thread after a new configuration has been stored.
  KEvent<> OnUpdateFromNet{"OnUpdateFromNet"};

  std::string RunningAbTesting() const { return repo_.Snapshot()->response.runningAbTesting; }
  std::string AbTestingString() const { return repo_.Snapshot()->abTestingString; }

  // The configuration class T built from the stored entries (shared, never changed).
  template <class T>
  std::shared_ptr<const T> Instance() {
    std::lock_guard<std::mutex> guard(cacheMutex_);
    auto& slot = cache_[std::type_index(typeid(T))];
    if (!slot) slot = CreateInstance<T>();
    return std::static_pointer_cast<const T>(slot);
  }
  template <class T>
  std::shared_ptr<const T> CreateInstance() const {
    auto instance = std::make_shared<T>();
    try {
      from_json(repo_.Snapshot()->response.configs, *instance);
    } catch (const std::exception& e) {
      CoreLogger().Error(std::string("a remote configuration value does not fit; the defaults apply: ") + e.what());
      return std::make_shared<const T>();
    }
    return instance;
  }

  // The request as it would be sent now.
  ConfigRequest BuildRequest() const;
  // Asks the gateway and stores the reply (blocking; a worker thread).
  void UpdateFromWeb();

 private:
  KConfigRepo& repo_;
  KDeviceInfoRepo& device_;
  KPlayerInfoRepo& player_;
  IHttpTransport& transport_;
  KActionScheduler& scheduler_;
  KThreadService& threads_;
  const KClock& clock_;
  std::string gatewayUrl_;
  std::atomic<ExecState> updateFromNet_{ExecState::NotStarted};
  std::mutex cacheMutex_;
  std::unordered_map<std::type_index, std::shared_ptr<const void>> cache_;
};

}  // namespace kovrin
