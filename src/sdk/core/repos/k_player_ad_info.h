#pragma once
// KPlayerAdInfo: the player's ad counters, one per ad format, stored as
// "Analytic_SDK_Data_" + format name + "_Ad_Count" (0 when absent, stored on the first
// read) and cached in memory; and the ad lifetime value ("Analytic_SDK_Data_Ad_Ltv", a
// number or absent). Increments are atomic across threads. Any thread.
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/containers/k_concurrent_dict.h"
#include "sdk/core/repos/ad_type.h"

namespace kovrin {

class KDataPool;

class KPlayerAdInfo {
 public:
  static constexpr const char* kAdLtvKey = "Analytic_SDK_Data_Ad_Ltv";

  explicit KPlayerAdInfo(KDataPool& pool) : pool_(pool) {}

  static std::string CountKey(AdType type) { return "Analytic_SDK_Data_" + AdTypeName(type) + "_Ad_Count"; }

  int AdCountOf(AdType type);
  void SetAdCountOf(AdType type, int value);
  // Adds 1 (1 when absent), stores it and returns the new count.
  int IncrementAdCount(AdType type);
  std::optional<double> AdLtv();
  void SetAdLtv(std::optional<double> value);

 private:
  KDataPool& pool_;
  KConcurrentDict<int, int> counts_;
  std::mutex ltvMutex_;
  bool ltvRead_ = false;
  std::optional<double> ltv_;
};

}  // namespace kovrin
