#pragma once
// IRewardedVideo: the rewarded video the screens offer (double coins, salon coins). The ad
// manager fills this in; a game without one offers no video, and its buttons stay hidden.
#include <functional>
#include <string>

namespace rp {

class IRewardedVideo {
 public:
  virtual ~IRewardedVideo() = default;
  // Shows a rewarded video for `placement` ("ClaimEndMakeUp"); `done` runs once on the main
  // thread, with true when the player earned the reward (false when the video failed to
  // load, or was closed early).
  virtual void ShowVideo(const std::string& placement, std::function<void(bool rewarded)> done) = 0;
};

}  // namespace rp
