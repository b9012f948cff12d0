#pragma once
// Purl: one glitter piece of an eye-shadow pick, a copy of the eye's authored piece. It
// either flies in from the right onto its point (the glitter stroke) or sits there at once
// (a final pick, a resumed level).
#include "core/data/so_purl.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class SpriteRenderer;

class Purl : public Component {
 public:
  static constexpr float kFlyTime = 0.5f;  // seconds of the flight onto its point

  Ref<SpriteRenderer> spritePurl;  // its picture

  // Full size, the piece's picture, from half the camera's height to the right of its
  // point onto the point (eased in and out).
  void AnimFly(const DataPurl& _data);
  // Full size, the piece's picture, on its point at once.
  void SetData(const DataPurl& _data);

 private:
  void Show(const DataPurl& _data);
};

}  // namespace rp
