#pragma once
// AdsManager: the one way gameplay asks for ads. A rewarded request keeps its callback
// until the reward is granted (a newer request replaces it; a refused or failed ad leaves
// it, uncalled), is ignored while the ad switch is off, and goes to the mediation layer
// (MaxMediationUtils). It also keeps, in the preference store, the launch counter, the
// analytics level counter and the remote ad settings.
//
// Stored keys: "HIEN_QC" (the ad switch, 1 on, 0 off; on by default, off by default when
// hien_qc_default_false), "LEVEL_GAME_QUINTARA" (levels completed, for analytics),
// "SESSION_TIME" (launches), and the remote settings "ADS_INTERVAL" (25), "RESUME_ADS" (1),
// "TIME_RELOAD_COLLAP_AD" (30), and "RESUME_INTER", "COLLAP_BANNER_ADMOB",
// "RESET_INTERVAL_BEFORE_REWARD", which are true when present.
#include <functional>
#include <string>

#include "common/listener_list.h"
#include "common/singleton_dont_destroy.h"
#include "services/ads/reward_for.h"

namespace rp {

class Engine;
class IAds;

class AdsManager : public SingletonDontDestroy<AdsManager> {
 public:
  static constexpr const char* kTypeName = "AdsManager";
  static constexpr const char* KEY_HIEN_QC = "HIEN_QC";
  static constexpr const char* KEY_LEVEL = "LEVEL_GAME_QUINTARA";
  static constexpr const char* KEY_SESSION_TIME = "SESSION_TIME";
  static constexpr const char* KEY_ADS_INTERVAL = "ADS_INTERVAL";
  static constexpr const char* KEY_RESUME_ADS = "RESUME_ADS";
  static constexpr const char* KEY_RESUME_INTER = "RESUME_INTER";
  static constexpr const char* KEY_COLLAP_BANNER_ADMOB = "COLLAP_BANNER_ADMOB";
  static constexpr const char* KEY_RESET_INTERVAL_BEFORE_REWARD = "RESET_INTERVAL_BEFORE_REWARD";
  static constexpr const char* KEY_TIME_RELOAD_COLLAP_AD = "TIME_RELOAD_COLLAP_AD";

  // The mediation layer (MaxMediationUtils unless a test sets another).
  IAds* adsMediation = nullptr;
  // The gameplay callback of the pending rewarded request.
  std::function<void()> onRewarded;
  // Raised (with an empty text) when no rewarded ad is ready; its listeners tell the player.
  ListenerList<const std::string&> ShowTextNotiNoAdAvailable;
  // Raised when a shown video closes, rewarded or not (after its reward).
  ListenerList<> onVideoClosed;
  bool hien_qc_default_false = false;  // the ad switch is off until set on
  std::string adWhere;                 // the placement text of the revenue record
  bool LOADINGDONE = false;            // the loading screen is over

  // The analytics level counter.
  static int LEVEL(Engine& engine);
  static void SetLEVEL(Engine& engine, int level);
  static int SESSION_TIME(Engine& engine);
  static int ADS_INTERVAL(Engine& engine);
  static void SetADS_INTERVAL(Engine& engine, int seconds);
  static bool RESUME_ADS(Engine& engine);
  static void SetRESUME_ADS(Engine& engine, bool on);
  static bool RESUME_INTER(Engine& engine);
  static void SetRESUME_INTER(Engine& engine, bool on);
  static bool COLLAP_BANNER_ADMOB(Engine& engine);
  static void SetCOLLAP_BANNER_ADMOB(Engine& engine, bool on);
  static bool RESET_INTERVAL_BEFORE_REWARD(Engine& engine);
  static void SetRESET_INTERVAL_BEFORE_REWARD(Engine& engine, bool on);
  static int TIME_RELOAD_COLLAP_AD(Engine& engine);
  static void SetTIME_RELOAD_COLLAP_AD(Engine& engine, int seconds);

  // The ad switch: rewarded requests are ignored while it is off.
  bool HIEN_QC() const;
  void SetHIEN_QC(bool on);
  void LOADING_DONE(bool done) { LOADINGDONE = done; }

  // A rewarded request for `_rewardFor`; `_onRewarded` (when given) becomes the pending
  // callback, called once the reward is granted.
  void ShowVideo(std::function<void()> _onRewarded, RewardFor _rewardFor);
  // The reward was granted: the pending callback runs, once.
  void OnRewarded();
  // Consent allows ads: starts the mediation layer.
  void InitMediation();
  // A shown video has closed.
  void OnVideoClosed() { onVideoClosed.Raise(); }

  // Counts the launch.
  void Awake() override;
};

}  // namespace rp
