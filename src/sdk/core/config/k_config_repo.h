#pragma once
// KConfigRepo: the last configuration response, kept in the data pool under
// "KOVRIN_CONFIG_VER_2_" (an empty response when absent or unreadable). Readers get an
// immutable snapshot; Save replaces it (and stores it) in one step. Any thread.
#include <memory>
#include <mutex>

#include "sdk/core/config/k_config_snapshot.h"

namespace kovrin {

class KDataPool;

class KConfigRepo {
 public:
  static constexpr const char* kKey = "KOVRIN_CONFIG_VER_2_";

  explicit KConfigRepo(KDataPool& pool);

  std::shared_ptr<const KConfigSnapshot> Snapshot() const;
  void Save(ConfigResponse response);

 private:
  KDataPool& pool_;
  mutable std::mutex mutex_;
  std::shared_ptr<const KConfigSnapshot> snapshot_;
};

}  // namespace kovrin
