/*
 * Gathers the game's clock, folder, addresses and platform services into the SDK's parts, builds
 * the SDK, and passes focus changes and the quit on to it.
 */
#include "app/publisher_sdk.h"

#include "app/desktop_device_facts.h"
#include "app/sdk_publisher_log.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/settings.h"
#include "platform/attribution/i_attribution_service.h"
#include "sdk/core/time/k_system_clock.h"

namespace rp {

PublisherSdk::PublisherSdk(Engine& engine)
    : engine_(engine),
      advertisingId_(AdvertisingId::Of(engine)),
      attribution_(engine, AttributionService::Of(engine)) {
  kovrin::KovrinCoreParts parts;
  parts.clock = &kovrin::KSystemClock::Instance();
  parts.persistentDataPath = engine.config().dataDir;
  parts.settings.eventServiceUrl = engine.settings().GetText("eventServiceUrl");
  parts.settings.configGatewayUrl = engine.settings().GetText("configGatewayUrl");
  // The SDK gets pointers to members of this object. They are declared before sdk_ and so are
  // destroyed after it.
  parts.transport = &transport_;
  parts.device = DesktopDeviceFacts(engine);
  parts.advertisingId = &advertisingId_;
  parts.attribution = &attribution_;
  sdk_ = std::make_unique<kovrin::KovrinSdk>(parts, engine);
  GameFlowHooks::Of(engine).SetPublisherLog(std::make_shared<SdkPublisherLog>(sdk_->analytics()));
}

PublisherSdk::~PublisherSdk() { Quit(); }

void PublisherSdk::OnPlatformEvents(const PlatformEvents& events) {
  // Both flags in one pump: the order is told by where the app stands now.
  if (events.wentToBackground && events.cameToForeground) {
    // Back in the foreground now means it left first: false, then true. In the background now
    // means the reverse: true, then false.
    sdk_->OnFocus(!events.inForeground);
    sdk_->OnFocus(events.inForeground);
  } else if (events.wentToBackground) {
    sdk_->OnFocus(false);
  } else if (events.cameToForeground) {
    sdk_->OnFocus(true);
  }
}

void PublisherSdk::Quit() {
  // EndPlay and the destructor both end up here; the second call finds no SDK and does nothing.
  if (!sdk_) return;
  // The log writes to the SDK's analytics, so it is detached before they go.
  GameFlowHooks::Of(engine_).SetPublisherLog(nullptr);
  sdk_->Quit();
  sdk_.reset();
}

}  // namespace rp
