/*
 * Keeps the ad consent as an integer preference and looks for an answer in a fixed order: the
 * stored one, the one in the settings, then the dialog. The form request reports through done,
 * with nothing on success or with an error; when no dialog is shown, done runs before the call
 * returns. CanRequestAds reads the preference afresh each time.
 */
#include "platform/consent/desktop_consent.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "platform/consent/consent_dialog.h"

namespace rp {

template <>
std::shared_ptr<IConsentService> PlatformService<IConsentService>::MakeDesktop(Engine& engine) {
  return std::make_shared<DesktopConsent>(engine, engine.settings().GetText(DesktopConsent::kSetting));
}

DesktopConsent::DesktopConsent(Engine& engine, std::string setting) : engine_(engine), setting_(std::move(setting)) {
  if (!setting_.empty() && setting_ != "accept" && setting_ != "decline" && setting_ != "updateFails")
    Log().error("settings: consent = \"{}\" is none of \"accept\", \"decline\", \"updateFails\"; the player is asked",
                setting_);
}

std::optional<bool> DesktopConsent::Stored() const {
  if (!engine_.prefs().HasKey(kKeyConsent)) return std::nullopt;
  // A stored value other than 1 reads as declined.
  return engine_.prefs().GetInt(kKeyConsent, 0) == 1;
}

void DesktopConsent::Store(bool accepted) {
  engine_.prefs().SetInt(kKeyConsent, accepted ? 1 : 0);
  engine_.prefs().Save();
  Log().info("consent: ads {}", accepted ? "accepted" : "declined");
}

void DesktopConsent::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) {
  if (parameters.debug) Log().debug("consent: test geography \"{}\"", parameters.debugGeography);
  const bool fails = setting_ == "updateFails";
  engine_.tweens().DelayedCall(kUpdateSeconds, [fails, done = std::move(done)] {
    if (fails) done(ConsentError{kErrorUpdate, "The consent information could not be updated"});
    else done(std::nullopt);
  }, &life_).SetUnscaled();
}

void DesktopConsent::LoadAndShowConsentFormIfRequired(Done done) {
  // This asks whether there is an answer, not what it is, so a stored decline skips the form too.
  if (Stored()) {
    done(std::nullopt);
    return;
  }
  if (setting_ == "accept" || setting_ == "decline") {
    Store(setting_ == "accept");
    done(std::nullopt);
    return;
  }
  GameObject* shown = Instantiate(engine_, kDialogTemplate);
  ConsentDialog* dialog = shown ? shown->GetComponent<ConsentDialog>() : nullptr;
  if (!dialog) {
    // A template without the dialog component would stay on screen with nobody to answer it.
    if (shown) engine_.scene().Destroy(shown);
    done(ConsentError{kErrorForm, std::string("The consent form could not be shown: ") + kDialogTemplate});
    return;
  }
  // The dialog can outlive the service, so the callback checks this watch before it touches this;
  // if the service is gone, the answer is neither stored nor passed on.
  const std::weak_ptr<const void> alive = life_.Watch();
  dialog->Ask([this, alive, done = std::move(done)](bool accepted) {
    if (alive.expired()) return;
    // Stored first, so that done can already call CanRequestAds and get the new answer.
    Store(accepted);
    done(std::nullopt);
  });
}

// A player who has not answered yet counts as not consenting.
bool DesktopConsent::CanRequestAds() const { return Stored().value_or(false); }

}  // namespace rp
