/*
 * Brings the lash brush in and ends it: the fly-in leads to the opening clip, whose end starts the
 * painting pass, and a finished pass reports and destroys the tool.
 */
#include "features/brows_lashes/stroke_eye_lash.h"

#include "core/events/rx_manager.h"
#include "core/tools/tool_box_manager.h"
#include "core/tools/tool_lifetime.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/game_object.h"

namespace rp {

void StrokeEyeLash::AwakeTool() { SetDrag(false); }

void StrokeEyeLash::Initialize() {
  SetDrag(false);
  if (ToolBoxManager* box = ToolBoxManager::Instance()) transform().SetPosition(box->PosSpawnToolMakeUp());
  FreezeAt(skeleton.get(), kOpenClip);
  FlyIn([this] { PlayOnce(skeleton.get(), kOpenClip, [this] { StartPass(); }); });
}

void StrokeEyeLash::OnPassDone() {
  RxManager::DoneBrush().Publish(_typeAction);
  // Runs before DestroyTool, so the callback comes while the brush still exists.
  if (doneStroke) doneStroke();
  DestroyTool();
}

}  // namespace rp
