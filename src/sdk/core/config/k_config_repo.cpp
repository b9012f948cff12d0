/*
 * Reads the stored response once, at construction, and from then on serves it from memory. Save
 * writes to the data pool first and then swaps the pointer, which is all that mutex_ guards.
 */
#include "sdk/core/config/k_config_repo.h"

#include "sdk/core/data/k_data_pool.h"
#include "sdk/core/log/k_logger.h"

namespace kovrin {

KConfigRepo::KConfigRepo(KDataPool& pool) : pool_(pool) {
  ConfigResponse response;
  const nlohmann::json stored = pool_.GetOrDefault<nlohmann::json>(kKey, nullptr);
  if (!stored.is_null()) {
    std::string error;
    if (auto read = ConfigResponse::FromJson(stored, error)) response = std::move(*read);
    else CoreLogger().Error("the stored remote configuration is unreadable (" + error + "); its defaults apply");
  }
  snapshot_ = std::make_shared<const KConfigSnapshot>(std::move(response));
}

std::shared_ptr<const KConfigSnapshot> KConfigRepo::Snapshot() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return snapshot_;
}

void KConfigRepo::Save(ConfigResponse response) {
  // Deriving and storing happen before the lock is taken, so they do not hold up readers. A reader
  // still using the old snapshot keeps it alive through its shared_ptr.
  auto next = std::make_shared<const KConfigSnapshot>(std::move(response));
  pool_.Save(kKey, next->response.ToJson());
  std::lock_guard<std::mutex> guard(mutex_);
  snapshot_ = std::move(next);
}

}  // namespace kovrin
