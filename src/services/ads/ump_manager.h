#pragma once
// UMPManager: asks for ad consent when the game starts. It updates what the consent
// service knows (under age of consent: no); when that fails, ads start anyway. Otherwise
// the game is held still while the consent form, when one is needed, is on screen; once it
// is dismissed the game runs again, and ads start when the form reported an error or the
// service says ads may be requested. When the player declined, ads never start in this
// launch, and every rewarded request reports that no ad is ready.
#include <functional>
#include <string>
#include <vector>

#include "common/singleton_dont_destroy.h"

namespace rp {

class UMPManager : public SingletonDontDestroy<UMPManager> {
 public:
  static constexpr const char* kTypeName = "UMPManager";

  bool isDebug = false;                     // test forms, as in the European Economic Area
  std::vector<std::string> testDeviceIds;   // hashed ids of the devices that see them

  // Stores the three actions and asks for consent.
  void InitUMP(std::function<void()> callback, std::function<void()> pauseFunc, std::function<void()> resumeFunc);

  // InitUMP with the ad manager's start, and the game's pause.
  void Start() override;

 protected:
  void OnDestroyManager() override;

 private:
  std::function<void()> callback_, pauseFunc_, resumeFunc_;
  bool paused_ = false;
};

}  // namespace rp
