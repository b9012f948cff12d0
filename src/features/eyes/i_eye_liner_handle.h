#pragma once
// IEyeLinerHandle: the eyeliner coordinator as the eye-state coordinator drives it. The
// liner is drawn differently on an open and on a closed lid, so it follows the eye state.
namespace rp {

class IEyeLinerHandle {
 public:
  virtual ~IEyeLinerHandle() = default;
  // Shows the liner for open eyes (true) or for closed eyes (false).
  virtual void ActiveEyeLiner(bool _open) = 0;
};

}  // namespace rp
