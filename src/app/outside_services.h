#pragma once
// The ads and analytics of a running game, wired once the main scene is up: the analytics
// services (whose user id is the publisher SDK's device id) and their makeover-flow hook,
// the ad manager with the consent step and the screens' rewarded video, the no-ad notice
// the player sees, and the loading screen's word to the ads that loading is done.
namespace rp {

class Engine;
class PublisherSdk;

// `publisher` must outlive the engine's services.
void InstallOutsideServices(Engine& engine, PublisherSdk& publisher);

}  // namespace rp
