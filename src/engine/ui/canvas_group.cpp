/*
 * Climbs from the object towards the root: the first active non-interactable group refuses, while
 * an interactable one that ignores its parents ends the climb with permission.
 */
#include "engine/ui/canvas_group.h"

#include "engine/game_object.h"

namespace rp {

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    for (auto* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->isActiveAndEnabled()) continue;
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace rp
