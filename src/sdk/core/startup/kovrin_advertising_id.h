#pragma once
// KovrinAdvertisingId: the start-up step that fetches the device's advertising id. The
// last known id is kept under "kovrin_analytics_advertising_id" (an empty text until one
// is known); a fetched id that is usable replaces it and becomes the self-defined player
// property "advertisingId". The all-zero id (ad tracking limited) and a service that
// throws leave the previous id in place. The id is readable from any thread.
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/startup/i_k_init.h"

namespace kovrin {

class IAdvertisingIdService;
class KDataPool;
class KSelfDefineProperties;

class KovrinAdvertisingId : public IKInit {
 public:
  static constexpr const char* kKey = "kovrin_analytics_advertising_id";

  KovrinAdvertisingId(KDataPool& pool, KSelfDefineProperties& selfDefine, IAdvertisingIdService& service)
      : pool_(pool), selfDefine_(selfDefine), service_(service) {}

  SeqRoutine Init() override;
  // The advertising id when one is known.
  std::optional<std::string> Current() const;

 private:
  KDataPool& pool_;
  KSelfDefineProperties& selfDefine_;
  IAdvertisingIdService& service_;
  mutable std::mutex mutex_;
  std::string kovrinAdvertisingId_;
};

}  // namespace kovrin
