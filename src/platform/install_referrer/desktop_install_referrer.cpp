/*
 * Answers the install-referrer question from the settings, or with "not supported" when they name
 * none. The setting is read once, when the service is made, so a later change to it does not show.
 */
#include "platform/install_referrer/desktop_install_referrer.h"

#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/tween.h"

namespace rp {

template <>
std::shared_ptr<IInstallReferrer> PlatformService<IInstallReferrer>::MakeDesktop(Engine& engine) {
  const Settings& settings = engine.settings();
  std::optional<std::string> referrer;
  if (settings.Has(DesktopInstallReferrer::kSetting)) referrer = settings.GetText(DesktopInstallReferrer::kSetting);
  return std::make_shared<DesktopInstallReferrer>(engine, referrer);
}

void DesktopInstallReferrer::GetInstallReferrer(std::function<void(const InstallReferrerAnswer&)> done) {
  InstallReferrerAnswer answer;
  if (referrer_) {
    answer.ok = true;
    answer.referrer = referrer_;
  } else {
    answer.responseCode = kFeatureNotSupported;
    answer.message = "The install referrer is not supported on the desktop";
  }
  // The answer is built now but delivered by a zero-delay call, so the caller's code finishes
  // first.
  engine_.tweens().DelayedCall(0, [answer, done = std::move(done)] { done(answer); }, &life_).SetUnscaled();
}

}  // namespace rp
