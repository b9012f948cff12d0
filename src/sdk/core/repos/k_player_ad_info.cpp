/*
 * Keeps ad counts and the lifetime value in memory in front of the data pool. Counts go through
 * counts_, whose callbacks do the pool access, so cache and store change in one step per format;
 * the lifetime value has its own mutex.
 */
#include "sdk/core/repos/k_player_ad_info.h"

#include "sdk/core/data/k_data_pool.h"

namespace kovrin {

int KPlayerAdInfo::AdCountOf(AdType type) {
  // The pool is only asked when the count is not cached yet.
  auto [made, count] = counts_.ComputeIfAbsent(int(type), [&]() -> std::optional<int> {
    return pool_.GetOrSet<int>(CountKey(type), 0);
  });
  (void)made;
  return count.value_or(0);
}

void KPlayerAdInfo::SetAdCountOf(AdType type, int value) {
  counts_.Compute(int(type), [&](bool, int) -> std::optional<int> {
    pool_.Save(CountKey(type), value);
    return value;
  });
}

int KPlayerAdInfo::IncrementAdCount(AdType type) {
  return *counts_.Compute(int(type), [&](bool, int) -> std::optional<int> {
    // Counts up from the stored number, not the cached one: 4 becomes 5, absent becomes 1. The
    // callback always returns a number, which the dereference above relies on.
    return pool_.Compute<int>(CountKey(type), [](bool has, int count) -> std::optional<int> { return has ? count + 1 : 1; });
  });
}

std::optional<double> KPlayerAdInfo::AdLtv() {
  std::lock_guard<std::mutex> guard(ltvMutex_);
  // ltvRead_ tells "not read yet" from "read and absent", so an absent value is not looked up
  // again.
  if (!ltvRead_) {
    const nlohmann::json stored = pool_.GetOrDefault<nlohmann::json>(kAdLtvKey, nullptr);
    if (stored.is_number()) ltv_ = stored.get<double>();
    ltvRead_ = true;
  }
  return ltv_;
}

void KPlayerAdInfo::SetAdLtv(std::optional<double> value) {
  std::lock_guard<std::mutex> guard(ltvMutex_);
  ltv_ = value;
  ltvRead_ = true;
  // No value is stored as JSON null, which AdLtv reads back as absent because it is not a number.
  pool_.Save(kAdLtvKey, value ? nlohmann::json(*value) : nlohmann::json(nullptr));
}

}  // namespace kovrin
