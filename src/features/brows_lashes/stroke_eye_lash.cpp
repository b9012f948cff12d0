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
  if (SkeletonAnimation* rig = skeleton.get()) {
    rig->SetFreeze(true);
    rig->Play(kOpenClip, false);
  }
  FlyIn([this] { PlayThenStartPass(skeleton.get(), kOpenClip); });
}

void StrokeEyeLash::OnPassDone() {
  RxManager::DoneBrush().Publish(_typeAction);
  if (doneStroke) doneStroke();
  DestroyTool();
}

}  // namespace rp
