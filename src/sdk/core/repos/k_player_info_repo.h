#pragma once
// KPlayerInfoRepo: the player facts every analytics message and the configuration request
// carry, over the data pool. Each is read once and cached:
//   AccountID          "Analytic_SDK_Data_Account_ID_Key", the device id when absent
//   MaxPassedLevel     "Analytic_SDK_Data_Max_Level", 0 (stored) when absent; only rises
//   SessionId          "Session_Count", counted up by one on the first read of a launch
//   InstallVersion     "Analytic_SDK_Data_Install_Version", the app version of the first launch
//   FirstLogInDateTime "FIRST_DATE", local date-time of the first launch
//   FirstLogInMillis   "CREATE_DATE", Unix milliseconds of the first launch
// The A/B values come from the stored configuration. Any thread.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/repos/k_player_ad_info.h"
#include "sdk/core/repos/k_self_define_properties.h"
#include "sdk/core/time/k_date.h"
#include "sdk/core/time/k_date_time.h"

namespace kovrin {

class KClock;
class KConfigRepo;
class KDataPool;
class KDeviceInfoRepo;

class KPlayerInfoRepo {
 public:
  static constexpr const char* kAccountIdKey = "Analytic_SDK_Data_Account_ID_Key";
  static constexpr const char* kMaxLevelKey = "Analytic_SDK_Data_Max_Level";
  static constexpr const char* kSessionKey = "Session_Count";
  static constexpr const char* kInstallVersionKey = "Analytic_SDK_Data_Install_Version";
  static constexpr const char* kFirstDateKey = "FIRST_DATE";
  static constexpr const char* kCreateDateKey = "CREATE_DATE";

  KPlayerInfoRepo(KDataPool& pool, const KDeviceInfoRepo& device, const KConfigRepo& config, const KClock& clock);

  // Stores the first-launch dates when this is the first launch (SDK start-up).
  void Start();

  std::string AccountID();
  void SetAccountID(const std::string& id);
  int MaxPassedLevel();
  // Stores `level` only when it is higher than the current one.
  void SetMaxPassedLevel(int level);
  int SessionId();
  std::string InstallVersion();
  KDateTime FirstLogInDateTime();
  int64_t FirstLogInMillis();
  // The local date of the first launch.
  KDate FirstLoginDate() { return FirstLogInDateTime().Date(); }
  // The running A/B test and its values ("a:1_b:x").
  std::string AbTestingVariable() const;
  std::string AbTestingValue() const;

  KPlayerAdInfo& Ad() { return ad_; }
  KSelfDefineProperties& SelfDefine() { return selfDefine_; }

 private:
  KDataPool& pool_;
  const KDeviceInfoRepo& device_;
  const KConfigRepo& config_;
  const KClock& clock_;
  KPlayerAdInfo ad_;
  KSelfDefineProperties selfDefine_;
  std::mutex mutex_;
  std::optional<std::string> accountId_, installVersion_;
  std::optional<int> maxPassedLevel_, sessionId_;
  std::optional<KDateTime> firstLogIn_;
  std::optional<int64_t> firstLogInMillis_;
};

}  // namespace kovrin
