/*
 * Switches a stage's alpha, interaction and raycast blocking together; a null group is ignored.
 */
#include "bonus/stage_group.h"

#include "engine/ui/canvas_group.h"

namespace rp {

void ShowStage(CanvasGroup* _group, bool _shown) {
  if (!_group) return;
  _group->alpha = _shown ? 1.0f : 0.0f;
  _group->interactable = _shown;
  _group->blocksRaycasts = _shown;
}

}  // namespace rp
