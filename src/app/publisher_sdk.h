#pragma once
// PublisherSdk: the publisher SDK as this game runs it on the desktop: the libcurl
// transport, the platform's advertising id and the attribution bridge, the data folder and
// the service addresses of the settings file ("eventServiceUrl", "configGatewayUrl"), and
// the makeover flow's publisher records routed into the SDK. Made right after the engine
// (before the main scene), told when the scene is up, fed the app's frames and its trips
// to the background, and ended before the engine.
#include <memory>

#include "app/platform_advertising_id.h"
#include "engine/sdl_input.h"
#include "sdk/attribution/kovrin_apps_flyer_and_adjust.h"
#ifdef __EMSCRIPTEN__
#include "sdk/http_fetch/fetch_http_transport.h"
#else
#include "sdk/http_curl/curl_http_transport.h"
#endif
#include "sdk/runtime/kovrin_sdk.h"

namespace rp {

class Engine;

class PublisherSdk {
 public:
  explicit PublisherSdk(Engine& engine);
  PublisherSdk(const PublisherSdk&) = delete;
  PublisherSdk& operator=(const PublisherSdk&) = delete;
  ~PublisherSdk();

  // The main scene is up.
  void StartServices() { sdk_->StartServices(); }
  // The app's events of one pump: background and foreground become game stop and continue.
  void OnPlatformEvents(const PlatformEvents& events);
  // After every engine frame.
  void Frame() { sdk_->Frame(); }
  // The game ends (its last stop, then the sends in hand get a moment).
  void Quit();

  kovrin::KovrinSdk& sdk() { return *sdk_; }

 private:
  Engine& engine_;
#ifdef __EMSCRIPTEN__
  kovrin::FetchHttpTransport transport_;  // the browser build posts through the page's fetch
#else
  kovrin::CurlHttpTransport transport_;
#endif
  PlatformAdvertisingId advertisingId_;
  kovrin::KovrinAppsFlyerAndAdjust attribution_;
  std::unique_ptr<kovrin::KovrinSdk> sdk_;
};

}  // namespace rp
