/*
 * Turns one answer from the install-referrer service into one of two callbacks, logging the error
 * details before it reports a failure.
 */
#include "sdk/attribution/android_referrer.h"

#include "platform/install_referrer/i_install_referrer.h"
#include "sdk/core/log/k_logger.h"

namespace kovrin {

void AndroidReferrer::GetInstallReferrer(rp::IInstallReferrer& service,
                                         std::function<void(const std::string& referrer)> success,
                                         std::function<void(const std::string& message)> fail) {
  // The callbacks are moved into the handler so they outlive this call if the answer comes later;
  // an empty one is skipped, since calling it would throw.
  service.GetInstallReferrer([success = std::move(success), fail = std::move(fail)](const rp::InstallReferrerAnswer& answer) {
    if (answer.ok) {
      if (success) success(answer.referrer.value_or(""));
      return;
    }
    CoreLogger().Error("Error occurred!");
    if (answer.message) CoreLogger().Error("Exception message: " + *answer.message);
    CoreLogger().Error("Response code: " + std::to_string(answer.responseCode));
    if (fail) fail(answer.message.value_or("Unknown"));
  });
}

}  // namespace kovrin
