#pragma once
// Settings shared by a whole UI subtree: its opacity multiplies the alpha of every graphic
// below it, `interactable` false turns off every button and slider below it, and
// `blocksRaycasts` false lets the pointer pass through the subtree. Groups nest unless a
// group ignores its parents.
#include "engine/component.h"

namespace rp {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // True unless an active group on this object or above it (up to a group that ignores
  // its parents) is not interactable.
  static bool AllowsInteraction(const GameObject& go);
};

}  // namespace rp
