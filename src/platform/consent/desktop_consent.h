#pragma once
// DesktopConsent: the desktop's consent service. The player's answer is kept in the
// preference store ("ADS_CONSENT": 1 accepted, 0 declined) and saved at once, so the form
// is shown on the first launch only. The update answers after a moment; the form is the
// ConsentDialog. Only an accepted consent lets ads be requested. The settings file can
// stand in for the player ("consent": "accept" or "decline", stored as if tapped) or make
// the update fail ("consent": "updateFails").
#include <optional>
#include <string>

#include "engine/ref.h"
#include "platform/consent/i_consent_service.h"

namespace rp {

class Engine;

class DesktopConsent : public IConsentService {
 public:
  static constexpr const char* kKeyConsent = "ADS_CONSENT";
  static constexpr const char* kSetting = "consent";
  static constexpr const char* kDialogTemplate = "Templates/Ads/ConsentDialog";
  static constexpr float kUpdateSeconds = 0.3f;
  static constexpr int kErrorUpdate = 2;  // the consent information could not be had
  static constexpr int kErrorForm = 3;    // the form could not be shown

  // `engine` must outlive the service; `setting` is the settings file's "consent" value.
  DesktopConsent(Engine& engine, std::string setting);

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) override;
  void LoadAndShowConsentFormIfRequired(Done done) override;
  bool CanRequestAds() const override;

 private:
  std::optional<bool> Stored() const;
  void Store(bool accepted);

  Engine& engine_;
  std::string setting_;
  LifeToken life_;
};

}  // namespace rp
