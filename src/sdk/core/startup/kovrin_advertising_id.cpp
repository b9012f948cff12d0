/*
 * Puts the stored id in place first, so Current can answer before the platform is asked, then lets
 * a usable fetched id replace it in memory, in the data pool and among the player properties.
 */
#include "sdk/core/startup/kovrin_advertising_id.h"

#include "sdk/core/data/k_data_pool.h"
#include "sdk/core/log/k_logger.h"
#include "sdk/core/repos/k_device_info_repo.h"
#include "sdk/core/repos/k_self_define_properties.h"
#include "sdk/core/startup/i_advertising_id_service.h"

namespace kovrin {

std::optional<std::string> KovrinAdvertisingId::Current() const {
  std::lock_guard<std::mutex> guard(mutex_);
  if (!KDeviceInfoRepo::IsKnownId(kovrinAdvertisingId_)) return std::nullopt;
  return kovrinAdvertisingId_;
}

SeqRoutine KovrinAdvertisingId::Init() {
  const std::string stored = pool_.GetOrSet<std::string>(kKey, "");
  {
    std::lock_guard<std::mutex> guard(mutex_);
    kovrinAdvertisingId_ = stored;
  }
  try {
    const std::string fetched = service_.FetchAdvertisingId();
    if (KDeviceInfoRepo::IsKnownId(fetched)) {
      {
        // The lock covers just the assignment, so readers do not wait for the pool or the platform
        // service.
        std::lock_guard<std::mutex> guard(mutex_);
        kovrinAdvertisingId_ = fetched;
      }
      pool_.Save(kKey, fetched);
      selfDefine_.AddProperty("advertisingId", fetched);
    }
  } catch (...) {
    CoreLogger().Warning("the advertising id could not be fetched; the previous one stays", std::current_exception());
  }
  // This must stay outside the catch handler, where C++ forbids co_yield.
  co_yield KNextFrame{};
}

}  // namespace kovrin
