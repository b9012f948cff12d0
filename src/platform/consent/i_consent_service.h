#pragma once
// IConsentService: the ad-consent service as the game uses it. The game first asks it to
// update what it knows of the player's consent, then to show the consent form if one is
// needed (once answered, it is not asked again), and finally whether ads may be requested.
// Answers come later, on the main thread; an error carries a code and a message.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_service.h"

namespace rp {

struct ConsentError {
  int code = 0;
  std::string message;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  // Test settings: a geography to pretend ("EEA") and the devices that see test forms.
  bool debug = false;
  std::string debugGeography;
  std::vector<std::string> testDeviceHashedIds;
};

class IConsentService {
 public:
  using Done = std::function<void(std::optional<ConsentError> error)>;
  virtual ~IConsentService() = default;
  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) = 0;
  // Shows the form when the player has not answered yet; `done` runs once it is dismissed
  // (at once when no form was needed).
  virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
  virtual bool CanRequestAds() const = 0;
};

// The engine's consent service: Consent::Of(engine).
using Consent = PlatformService<IConsentService>;
template <>
std::shared_ptr<IConsentService> PlatformService<IConsentService>::MakeDesktop(Engine& engine);

}  // namespace rp
