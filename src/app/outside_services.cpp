/*
 * Connects the ads and analytics to the running game through callbacks. The handlers look up the
 * UI and ads managers each time they fire, so a manager that does not exist at that moment is
 * simply passed over.
 */
#include "app/outside_services.h"

#include "app/publisher_sdk.h"
#include "engine/engine.h"
#include "platform/localization/localization.h"
#include "services/ads/ads_manager.h"
#include "services/ads/install_ads.h"
#include "services/analytics/install_analytics.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

namespace {

constexpr const char* kNoAdKey = "NO_AD_AVAILABLE";
constexpr const char* kNoAdText = "No video right now. Please try again later!";

}  // namespace

void InstallOutsideServices(Engine& engine, PublisherSdk& publisher) {
  InstallAnalytics(engine, [&publisher] { return publisher.sdk().core().device().DeviceId(); });
  AdsManager* ads = InstallAds(engine);
  // Without an ads manager neither the notice nor the loadingDone hook is set; analytics are
  // already installed by then.
  if (!ads) return;
  ads->ShowTextNotiNoAdAvailable.Subscribe([&engine](const std::string&) {
    if (UIManager* ui = UIManager::Existing())
      ui->ShowNoti(Localization::Of(engine).GetTranslationOr(kNoAdKey, kNoAdText));
  });
  ScreenHooks::Of(engine).loadingDone = [] {
    if (AdsManager* manager = AdsManager::Existing()) manager->LOADING_DONE(true);
  };
}

}  // namespace rp
