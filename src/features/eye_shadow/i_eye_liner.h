#pragma once
// IEyeLiner: one eye's liner as the eyeliner coordinator drives it.
namespace rp {

class IEyeLiner {
 public:
  virtual ~IEyeLiner() = default;
  // Hands the closed-lid liner to the paint surface and, a moment later, shows it and its
  // hint.
  virtual void Scratch() = 0;
  // A painted liner shows its open-eye picture while the eyes are open (true) and its
  // closed-lid picture while they are closed (false); an unpainted one ignores it.
  virtual void Active(bool _open) = 0;
};

}  // namespace rp
