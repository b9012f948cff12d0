#pragma once
// AndroidReferrer: asks the store's install-referrer service what link led to the install.
// `success` gets the referrer (empty when the service succeeded with none); on an error
// the lines "Error occurred!", "Exception message: <message>" (when there is one) and
// "Response code: <code>" are logged, and `fail` gets the message or "Unknown". One of
// the two is always called, once. Nothing in the game asks yet; it is there for host code.
#include <functional>
#include <string>

namespace rp {
class IInstallReferrer;
}

namespace kovrin {

class AndroidReferrer {
 public:
  static void GetInstallReferrer(rp::IInstallReferrer& service, std::function<void(const std::string& referrer)> success,
                                 std::function<void(const std::string& message)> fail);
};

}  // namespace kovrin
