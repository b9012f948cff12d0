#pragma once
// CenterFace: marks the middle of the character's face. One frame after it is created
// (once the character stands where it will be made over) it tells the camera where the face
// centre is (CenterFaceData, world x and y).
#include "engine/component.h"

namespace rp {

class CenterFace : public Component {
 public:
  void Awake() override;
};

}  // namespace rp
