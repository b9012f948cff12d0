#pragma once
// DesktopInstallReferrer: a desktop install has no store behind it, so the service answers
// "feature not supported", unless the settings file names a referrer ("installReferrer"),
// which it then gives as a store would. Answers come on the next frame.
#include <optional>
#include <string>

#include "engine/ref.h"
#include "platform/install_referrer/i_install_referrer.h"

namespace rp {

class Engine;

class DesktopInstallReferrer : public IInstallReferrer {
 public:
  static constexpr const char* kSetting = "installReferrer";

  DesktopInstallReferrer(Engine& engine, std::optional<std::string> referrer)
      : engine_(engine), referrer_(std::move(referrer)) {}
  void GetInstallReferrer(std::function<void(const InstallReferrerAnswer&)> done) override;

 private:
  Engine& engine_;
  std::optional<std::string> referrer_;
  LifeToken life_;
};

}  // namespace rp
