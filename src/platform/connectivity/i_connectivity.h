#pragma once
// IConnectivity: whether the device has a network at all, as the no-connection overlay asks
// it. Asking never waits: the answer is the latest one known, and may be a check behind.
namespace rp {

class IConnectivity {
 public:
  virtual ~IConnectivity() = default;
  virtual bool IsOnline() = 0;
};

}  // namespace rp
