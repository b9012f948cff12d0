#pragma once
// IInstallReferrer: the store's install-referrer service: what link led to the install.
// The answer comes later; on success the referrer may be missing, on failure the service
// gives a response code and perhaps a message.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform_service.h"

namespace rp {

struct InstallReferrerAnswer {
  bool ok = false;
  std::optional<std::string> referrer;  // on success
  int responseCode = 0;                 // 0 on success
  std::optional<std::string> message;   // on failure, when the service says why
};

class IInstallReferrer {
 public:
  // The store's response codes.
  static constexpr int kOk = 0;
  static constexpr int kServiceUnavailable = 1;
  static constexpr int kFeatureNotSupported = 2;

  virtual ~IInstallReferrer() = default;
  virtual void GetInstallReferrer(std::function<void(const InstallReferrerAnswer&)> done) = 0;
};

// The engine's install referrer: InstallReferrer::Of(engine).
using InstallReferrer = PlatformService<IInstallReferrer>;
template <>
std::shared_ptr<IInstallReferrer> PlatformService<IInstallReferrer>::MakeDesktop(Engine& engine);

}  // namespace rp
