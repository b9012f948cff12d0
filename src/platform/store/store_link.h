#pragma once
// StoreLink: the game's page in the app store, where the rating popup sends the player.
// The address is the run's setting "storeUrl"; without one it is the store page of the
// app's identifier ("market://details?id=com.rougeparlor.game").
#include <string>

namespace rp {

class Engine;

class StoreLink {
 public:
  static constexpr const char* kSetting = "storeUrl";

  static std::string Url(Engine& engine);
  // Opens the page in the store app or the browser; false (logged) when it could not.
  static bool Open(Engine& engine);
};

}  // namespace rp
