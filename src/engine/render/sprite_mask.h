#pragma once
// A sprite whose alpha marks where masked drawables show: those with VisibleInsideMask
// appear only where some mask covers them, those with VisibleOutsideMask only where none
// does. With a custom range a mask acts only on drawables whose sort key lies after `back`
// and up to `front` (back exclusive, front inclusive); otherwise it acts on every one.
// The mask is soft: partly transparent mask pixels show a drawable partly.
#include <memory>

#include "engine/component.h"
#include "engine/render/world_drawable.h"

namespace rp {

class Sprite;
class WorldPass;

class SpriteMask : public Component {
 public:
  std::shared_ptr<Sprite> sprite;
  bool isCustomRangeActive = false;
  SortKey front{SortingLayers::kDefault, 0};
  SortKey back{SortingLayers::kDefault, 0};

  // Whether this mask acts on a drawable with that sort key.
  bool Affects(SortKey key) const { return !isCustomRangeActive || (back < key && key <= front); }
  // Adds the mask's coverage into the pass's current target (its alpha channel).
  void DrawMask(WorldPass& pass) const;
};

}  // namespace rp
