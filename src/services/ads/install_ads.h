#pragma once
// Puts the ads into a running game: the ad manager (which counts the launch), the consent
// step (which starts the mediation layer when it may) and the screens' rewarded video.
// Returns the ad manager (null when it could not be made).
namespace rp {

class AdsManager;
class Engine;

AdsManager* InstallAds(Engine& engine);

}  // namespace rp
