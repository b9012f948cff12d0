/*
 * Paints one borrowed stroke: Init chains the flight, the opening clip and the pass, and
 * OnPassDone reports back and removes the brush.
 */
#include "features/eye_shadow/eye_liner_shadow.h"

#include "core/tools/tool_box_manager.h"
#include "features/eye_shadow/eye_shadow_handle.h"
#include "engine/engine.h"

namespace rp {

void EyeLinerShadow::Init(Color _color, std::function<void()> _onStart, std::function<void()> _onDone) {
  if (ToolBoxManager* box = ToolBoxManager::Instance()) transform().SetPosition(box->PosSpawnToolMakeUp());
  _doneBrush = std::move(_onDone);
  SetDrag(false);
  SetStrokeColor(_color);
  FreezeAt(kOpenClip);
  FlyIn([this, onStart = std::move(_onStart)] {
    PlayOnce(kOpenClip, [this, onStart] {
      StartPass(false, false);
      if (onStart) onStart();
    });
  });
}

void EyeLinerShadow::OnPassDone() {
  // The handle closes the stroke first, since _doneBrush moves the eye-shadow brush on to its next
  // eye or its end.
  if (EyeShadowHandle* handle = EyeShadowHandle::Current(engine())) handle->DoneStep();
  if (_doneBrush) _doneBrush();
  DestroyTool();
}

}  // namespace rp
