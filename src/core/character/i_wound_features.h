#pragma once
// What the character asks of the wounds when a resumed level finishes their actions at
// once.
namespace rp {

// The scratch cleaned with the forceps.
class IScratch {
 public:
  virtual ~IScratch() = default;
  // Takes the scratch off the face.
  virtual void Hide() = 0;
};

// One scar treated with a bandage.
class IScar {
 public:
  virtual ~IScar() = default;
  // Shows the scar healed.
  virtual void TreatMent() = 0;
};

}  // namespace rp
