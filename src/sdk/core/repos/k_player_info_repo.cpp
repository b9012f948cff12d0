/*
 * Serves the player facts from optional members that are filled from the data pool on first use.
 * One mutex covers all of them, so the first read, including its write to the pool, happens once
 * per object. The A/B values bypass this cache and follow the configuration.
 */
#include "sdk/core/repos/k_player_info_repo.h"

#include <algorithm>

#include "sdk/core/config/k_config_repo.h"
#include "sdk/core/data/k_data_pool.h"
#include "sdk/core/repos/k_device_info_repo.h"
#include "sdk/core/time/k_clock.h"

namespace kovrin {

// Only keeps references and reads nothing yet; pool, device, config and clock must outlive this
// object.
KPlayerInfoRepo::KPlayerInfoRepo(KDataPool& pool, const KDeviceInfoRepo& device, const KConfigRepo& config,
                                 const KClock& clock)
    : pool_(pool), device_(device), config_(config), clock_(clock), ad_(pool), selfDefine_(pool) {}

void KPlayerInfoRepo::Start() {
  // Called for their side effect: the first read stores the date. mutex_ is not recursive, so
  // Start must not hold it here.
  FirstLogInDateTime();
  FirstLogInMillis();
}

std::string KPlayerInfoRepo::AccountID() {
  std::lock_guard<std::mutex> guard(mutex_);
  // The device id stands in when no account is stored. Whichever was found stays cached until
  // SetAccountID replaces it.
  if (!accountId_) accountId_ = pool_.GetOrDefault<std::string>(kAccountIdKey, device_.DeviceId());
  return *accountId_;
}

void KPlayerInfoRepo::SetAccountID(const std::string& id) {
  std::lock_guard<std::mutex> guard(mutex_);
  accountId_ = id;
  pool_.Save(kAccountIdKey, id);
}

int KPlayerInfoRepo::MaxPassedLevel() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (!maxPassedLevel_) maxPassedLevel_ = pool_.GetOrSet<int>(kMaxLevelKey, 0);
  return *maxPassedLevel_;
}

void KPlayerInfoRepo::SetMaxPassedLevel(int level) {
  std::lock_guard<std::mutex> guard(mutex_);
  // The pool's value decides, and the cache takes the outcome: with 7 stored, level 5 leaves 7;
  // with nothing stored, level -3 gives 0.
  maxPassedLevel_ = *pool_.Compute<int>(kMaxLevelKey, [level](bool has, int current) -> std::optional<int> {
    return has ? std::max(current, level) : std::max(0, level);
  });
}

int KPlayerInfoRepo::SessionId() {
  std::lock_guard<std::mutex> guard(mutex_);
  // This check keeps the count to one step per object: with 4 stored, the first call stores and
  // returns 5 and later calls return 5 again.
  if (!sessionId_) {
    sessionId_ = *pool_.Compute<int>(kSessionKey, [](bool has, int count) -> std::optional<int> { return has ? count + 1 : 1; });
  }
  return *sessionId_;
}

std::string KPlayerInfoRepo::InstallVersion() {
  std::lock_guard<std::mutex> guard(mutex_);
  // A stored version wins over the running one, so an app update does not change it.
  if (!installVersion_) installVersion_ = pool_.GetOrSet<std::string>(kInstallVersionKey, device_.AppVersion());
  return *installVersion_;
}

KDateTime KPlayerInfoRepo::FirstLogInDateTime() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (!firstLogIn_) firstLogIn_ = pool_.GetOrSet<KDateTime>(kFirstDateKey, KDateTime::LocalNow(clock_));
  return *firstLogIn_;
}

int64_t KPlayerInfoRepo::FirstLogInMillis() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (!firstLogInMillis_) firstLogInMillis_ = pool_.GetOrSet<int64_t>(kCreateDateKey, clock_.NowUnixMillis());
  return *firstLogInMillis_;
}

// Takes a fresh snapshot on each call, so a new configuration shows without a restart; mutex_ is
// not needed because no cached member is touched.
std::string KPlayerInfoRepo::AbTestingVariable() const { return config_.Snapshot()->response.runningAbTesting; }

std::string KPlayerInfoRepo::AbTestingValue() const { return config_.Snapshot()->abTestingString; }

}  // namespace kovrin
