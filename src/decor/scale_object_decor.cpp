/*
 * Overrides the growth step: the target is the ScalesDecor entry at curLevel, which SetDataObject
 * has set by then, or 1 when there is none.
 */
#include "decor/scale_object_decor.h"

#include "decor/so_scale_decor.h"
#include "engine/engine.h"
#include "engine/tween.h"

namespace rp {

void ScaleObjectDecor::ScaleToTarget() {
  const SO_ScaleDecor* scales = scaleDecor.get();
  const float target = scales && curLevel >= 0 && curLevel < int(scales->ScalesDecor.size())
                           ? scales->ScalesDecor[size_t(curLevel)]
                           : 1.0f;
  engine().tweens().Scale(transform(), target, duration).SetLink(lifeToken());
}

}  // namespace rp
