#pragma once
// CorePopupForceUpdate: the once-a-launch update check. When SDK start-up completes (so
// with the configuration just fetched, or the stored one, or none), it compares the app's
// version with the configured minimum and target versions: older than the minimum shows
// the update-only popup, older only than the target the update-or-cancel popup, otherwise
// nothing. The popup is loaded from the resources, placed over the game and given the
// texts of the system language when the language table has them.
#include <string>

#include "sdk/core/host/k_subscription.h"

namespace rp {
class Engine;
}

namespace kovrin {

class KovrinCore;
struct ForceUpdateConfig;

class CorePopupForceUpdate {
 public:
  static constexpr const char* kPopupPath = "Kovrin/KovrinPopupForceUpdate";
  static constexpr const char* kLanguagePath = "Kovrin/KovrinPopupForceUpdateLanguage";

  CorePopupForceUpdate(KovrinCore& core, rp::Engine& engine) : core_(core), engine_(engine) {}

  // Follows start-up; the check runs once, however often start-up reports completion.
  void Init();

  // 1 when `first` is newer, -1 when older or when a compared part is not a number, 0 when
  // equal. Parts are split at "." and compared as numbers up to the shorter one's count,
  // so "1.2" equals "1.2.5", and an empty version is older than any.
  static int CompareVersion(const std::string& first, const std::string& second);
  // The page to open: the configured one when it is a "market:" or "https:" link, else
  // the store page of `packageName`.
  static std::string StoreLink(const ForceUpdateConfig& config, const std::string& packageName);

 private:
  void OnInitComplete();

  KovrinCore& core_;
  rp::Engine& engine_;
  KSubscription onInitComplete_;
  bool added_ = false;
};

}  // namespace kovrin
