/*
 * Runs the consent request as a chain of callbacks. Start supplies the actions that start the ads,
 * pause the game and resume it; InitUMP stores them, because the consent service may answer after
 * it has returned. A successful update pauses the game and asks for the form, whose end resumes
 * the game before any ads start.
 */
#include "services/ads/ump_manager.h"

#include "common/game_pause.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/consent/i_consent_service.h"
#include "services/ads/ads_manager.h"

namespace rp {

void UMPManager::Start() {
  Ref<UMPManager> self(this);
  InitUMP(
      [] {
        if (AdsManager* ads = AdsManager::Instance()) ads->InitMediation();
      },
      [self] {
        if (!self) return;
        // Remembers the hold, so that a manager destroyed while the form is up can release it.
        self->paused_ = true;
        GamePause::Of(self->engine()).Hold(self->engine(), self.get());
      },
      [self] {
        if (!self) return;
        self->paused_ = false;
        GamePause::Of(self->engine()).Release(self->engine(), self.get());
      });
}

void UMPManager::OnDestroyManager() {
  if (paused_) GamePause::Of(engine()).Release(engine(), this);
}

void UMPManager::InitUMP(std::function<void()> callback, std::function<void()> pauseFunc,
                         std::function<void()> resumeFunc) {
  callback_ = std::move(callback);
  pauseFunc_ = std::move(pauseFunc);
  resumeFunc_ = std::move(resumeFunc);
  ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  if (isDebug) {
    parameters.debug = true;
    parameters.debugGeography = "EEA";
    parameters.testDeviceHashedIds = testDeviceIds;
  }
  Ref<UMPManager> self(this);
  IConsentService& consent = Consent::Of(engine());
  consent.RequestConsentInfoUpdate(parameters, [self, &consent](std::optional<ConsentError> updateError) {
    if (!self) return;
    if (updateError) {
      Log().warn("consent: the update failed ({} {}); ads start anyway", updateError->code, updateError->message);
      // The game has not been paused on this path, so there is nothing to resume.
      if (self->callback_) self->callback_();
      return;
    }
    if (self->pauseFunc_) self->pauseFunc_();
    consent.LoadAndShowConsentFormIfRequired([self, &consent](std::optional<ConsentError> formError) {
      if (!self) return;
      // Runs before the form's result is looked at, so an error or a refusal cannot leave the game
      // paused.
      if (self->resumeFunc_) self->resumeFunc_();
      if (formError) Log().warn("consent: the form failed ({} {})", formError->code, formError->message);
      // A form error is enough by itself; CanRequestAds is asked only when the form ended without
      // one.
      if (formError || consent.CanRequestAds()) {
        if (self->callback_) self->callback_();
      } else {
        Log().info("consent: ads are not allowed; no ads in this launch");
      }
    });
  });
}

}  // namespace rp
