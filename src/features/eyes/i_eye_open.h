#pragma once
// IEyeOpen: a piece of the open eye (white, iris, lid), shown while the eyes are open.
namespace rp {

class IEyeOpen {
 public:
  virtual ~IEyeOpen() = default;
  // Shows (true) or hides (false) the piece.
  virtual void Active(bool _on) = 0;
};

}  // namespace rp
