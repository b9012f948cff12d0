#pragma once
// IMascaraHandle: the mascara coordinator as the eye-state coordinator drives it; the
// mascara on the open lashes follows the eye state.
namespace rp {

class IMascaraHandle {
 public:
  virtual ~IMascaraHandle() = default;
  // Shows the mascara for open eyes (true) or for closed eyes (false).
  virtual void Active(bool _open) = 0;
};

}  // namespace rp
