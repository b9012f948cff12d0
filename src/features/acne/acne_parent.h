#pragma once
// AcneParent: the group that holds every pimple of the face. Once the cleanser foam covers
// the whole face (FacialFoam at 1 or more) the pimples are washed away with the group;
// a resumed level does the same through ForceFinish.
#include "features/acne/i_acne_features.h"
#include "engine/component.h"

namespace rp {

class AcneParent : public Component, public IAcneParent {
 public:
  // Listens to FacialFoam.
  void Awake() override;
  // Takes the whole group, and so every pimple, off the face at once.
  void ForceFinish() override;
};

}  // namespace rp
