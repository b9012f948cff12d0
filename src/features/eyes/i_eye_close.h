#pragma once
// IEyeClose: a piece of the closed eye (the shut lid and its lashes), shown while the
// eyes are closed.
namespace rp {

class IEyeClose {
 public:
  virtual ~IEyeClose() = default;
  // Shows (true) or hides (false) the piece.
  virtual void Active(bool _on) = 0;
};

}  // namespace rp
