/*
 * Picks the canvas scaler's match value from the main camera's aspect once, in Awake, and leaves
 * isTablet at its default of false when there is no camera.
 */
#include "core/character/detec_ipad_device.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"

namespace rp {

void DetecIpadDevice::Awake() {
  scaler = gameObject().GetComponent<CanvasScaler>();
  Camera* camera = Camera::main(engine());
  if (!camera) {
    Log().error("DetecIpadDevice on \"{}\": no main camera to measure; the phone layout is kept", gameObject().name());
  } else {
    // A 3:4 screen gives 0.75 and counts as a tablet; 9:16 gives about 0.56 and does not.
    isTablet = camera->aspect() > kTabletAspect;
  }
  if (CanvasScaler* s = scaler.get())
    s->matchWidthOrHeight = isTablet ? 1.f : 0.f;
  else
    Log().error("DetecIpadDevice on \"{}\": no canvas scaler to adapt", gameObject().name());
}

}  // namespace rp
