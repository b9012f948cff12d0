/*
 * Keeps the ad settings in the preference store and passes rewarded-video requests to the
 * mediation layer. The settings are read from the store at each call, so a change takes effect at
 * the next read. Awake supplies the mediation layer that ShowVideo and InitMediation need.
 * ShowVideo stores the reward callback, and OnRewarded later runs it.
 */
#include "services/ads/ads_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "services/ads/i_ads.h"
#include "services/ads/max_mediation_utils.h"

namespace rp {

namespace {

// A setting kept as present (true) or absent (false).
void SetPresent(Engine& engine, const char* key, bool on, int storedValue = 1) {
  // The getters of these settings test only HasKey, so the stored value does not matter and off
  // has to delete the key.
  if (on) engine.prefs().SetInt(key, storedValue);
  else engine.prefs().DeleteKey(key);
}

}  // namespace

int AdsManager::LEVEL(Engine& engine) { return engine.prefs().GetInt(KEY_LEVEL, 0); }
void AdsManager::SetLEVEL(Engine& engine, int level) { engine.prefs().SetInt(KEY_LEVEL, level); }
int AdsManager::SESSION_TIME(Engine& engine) { return engine.prefs().GetInt(KEY_SESSION_TIME, 0); }
int AdsManager::ADS_INTERVAL(Engine& engine) { return engine.prefs().GetInt(KEY_ADS_INTERVAL, 25); }
void AdsManager::SetADS_INTERVAL(Engine& engine, int seconds) { engine.prefs().SetInt(KEY_ADS_INTERVAL, seconds); }
// On when nothing is stored; a stored value other than 1 counts as off.
bool AdsManager::RESUME_ADS(Engine& engine) { return engine.prefs().GetInt(KEY_RESUME_ADS, 1) == 1; }
void AdsManager::SetRESUME_ADS(Engine& engine, bool on) { engine.prefs().SetInt(KEY_RESUME_ADS, on ? 1 : 0); }
bool AdsManager::RESUME_INTER(Engine& engine) { return engine.prefs().HasKey(KEY_RESUME_INTER); }
void AdsManager::SetRESUME_INTER(Engine& engine, bool on) { SetPresent(engine, KEY_RESUME_INTER, on); }
bool AdsManager::COLLAP_BANNER_ADMOB(Engine& engine) { return engine.prefs().HasKey(KEY_COLLAP_BANNER_ADMOB); }
void AdsManager::SetCOLLAP_BANNER_ADMOB(Engine& engine, bool on) { SetPresent(engine, KEY_COLLAP_BANNER_ADMOB, on); }
bool AdsManager::RESET_INTERVAL_BEFORE_REWARD(Engine& engine) {
  return engine.prefs().HasKey(KEY_RESET_INTERVAL_BEFORE_REWARD);
}
void AdsManager::SetRESET_INTERVAL_BEFORE_REWARD(Engine& engine, bool on) {
  // Stores 0 for on, which still reads back as true because the getter looks only for the key.
  SetPresent(engine, KEY_RESET_INTERVAL_BEFORE_REWARD, on, 0);
}
int AdsManager::TIME_RELOAD_COLLAP_AD(Engine& engine) { return engine.prefs().GetInt(KEY_TIME_RELOAD_COLLAP_AD, 30); }
void AdsManager::SetTIME_RELOAD_COLLAP_AD(Engine& engine, int seconds) {
  engine.prefs().SetInt(KEY_TIME_RELOAD_COLLAP_AD, seconds);
}

// hien_qc_default_false matters only until a value is stored; after that the stored value decides.
bool AdsManager::HIEN_QC() const { return engine().prefs().GetInt(KEY_HIEN_QC, hien_qc_default_false ? 0 : 1) == 1; }

// Off is stored as 0: a deleted key would read back as the default, which is on.
void AdsManager::SetHIEN_QC(bool on) { engine().prefs().SetInt(KEY_HIEN_QC, on ? 1 : 0); }

void AdsManager::Awake() {
  Engine& e = engine();
  // A mediation layer that is already set is kept.
  if (!adsMediation) adsMediation = MaxMediationUtils::Instance();
  // Despite its name, the key counts how often Awake has run, not a length of time: the first run
  // stores 1.
  e.prefs().SetInt(KEY_SESSION_TIME, SESSION_TIME(e) + 1);
}

void AdsManager::ShowVideo(std::function<void()> _onRewarded, RewardFor _rewardFor) {
  // Leaves before the callback is stored, so a request made with ads off leaves no new reward
  // pending.
  if (!HIEN_QC()) return;
  if (_onRewarded) onRewarded = std::move(_onRewarded);
  if (!adsMediation) {
    Log().error("ads: no mediation layer for the rewarded request \"{}\"", ToString(_rewardFor));
    return;
  }
  adsMediation->ShowVideo(_rewardFor, [this](const std::string& text) { ShowTextNotiNoAdAvailable.Raise(text); },
                          [](bool) {});
}

// The callback is taken out and the member cleared before the call. A second OnRewarded therefore
// grants nothing, and a callback that asks for another video can store a new one without its being
// wiped afterwards. The explicit null is needed because a moved-from std::function has an
// unspecified state.
void AdsManager::OnRewarded() {
  std::function<void()> callback = std::move(onRewarded);
  onRewarded = nullptr;
  if (callback) callback();
}

// Relies on adsMediation, so it belongs after Awake; without a layer it logs and does nothing.
void AdsManager::InitMediation() {
  if (!adsMediation) {
    Log().error("ads: no mediation layer to start");
    return;
  }
  adsMediation->InitMediation([] {});
}

}  // namespace rp
