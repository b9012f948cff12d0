#pragma once
// What the wound-care tools ask of the face: the scratch the forceps clean and a bandage
// covers, and the scars a bandage heals (a scratch counts as a scar to a bandage).
namespace rp {

// A scratch, as the forceps see it.
class IScratch {
 public:
  virtual ~IScratch() = default;
  // Cleaned: the scratch fades, its trigger and hint go.
  virtual void Hide() = 0;
  // Covered by its bandage: the scratch leaves the face.
  virtual void TreatMent() = 0;
};

// A scar or a scratch, as a bandage sees it.
class IScar {
 public:
  virtual ~IScar() = default;
  // The bandage is on: the healed skin shows under it.
  virtual void TreatMent() = 0;
};

}  // namespace rp
