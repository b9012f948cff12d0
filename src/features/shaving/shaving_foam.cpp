/*
 * Brings in the shaving brush, lets it paint the foam and then spawns the razor. Each stage starts
 * in the callback of the one before: camera wait, fly-in, opening clip, pass.
 */
#include "features/shaving/shaving_foam.h"

#include "core/events/rx_manager.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/tool_box_manager.h"
#include "core/tools/tool_lifetime.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/game_object.h"

namespace rp {

void ShavingFoam::AwakeTool() { SetDrag(false); }

void ShavingFoam::Initialize() {
  SetDrag(false);
  FreezeAt(skeleton.get(), kOpenClip);
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] {
    FlyIn([this] {
      PlayOnce(skeleton.get(), kOpenClip, [this] {
        if (SkeletonAnimation* rig = skeleton.get()) rig->Play(kIdleClip, false);
        StartPass();
      });
    });
  });
}

void ShavingFoam::OnPassDone() {
  if (IMoveToolEnd* move = moveToolEnd()) {
    // HandOver uses this tool's members after the fly-out, so the callback is guarded by the
    // tool's life.
    move->MoveWhenEndTool(GuardedBy(*this, [this] { HandOver(); }));
    return;
  }
  // Must come before DestroyTool, as it still reads _typeAction and typeRazor.
  HandOver();
  DestroyTool();
}

void ShavingFoam::HandOver() {
  RxManager::DoneBrush().Publish(_typeAction);
  if (ToolBoxManager* box = ToolBoxManager::Instance()) box->Spawn(typeRazor);
}

}  // namespace rp
