/*
 * Drives the pen through two passes, one per eye. A matching pick moves it to the spawn point and
 * turns the camera, Entrance flies it in and starts the pass, and OnPassDone either schedules the
 * next Entrance or ends the tool; cntComplete decides which.
 */
#include "features/eye_shadow/brush_eye_liner.h"

#include "core/events/rx_manager.h"
#include "core/tools/tool_box_manager.h"
#include "engine/anim/skeleton_animation.h"

namespace rp {

void BrushEyeLiner::AwakeTool() {
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() != _typeAction) return;
    if (ToolBoxManager* box = ToolBoxManager::Instance()) transform().SetPosition(box->PosSpawnToolMakeUp());
    RxManager::ViewCameraByTypeTool().Publish(_typeAction);
    DelaySeconds(kCameraWait, [this] { Entrance(); });
  });
}

void BrushEyeLiner::Initialize() {
  SetDrag(false);
  FreezeAt(kOpenClip);
}

void BrushEyeLiner::Entrance() {
  FlyIn([this] {
    // On the second entrance the pen is already open, so the pass starts without replaying the
    // clip.
    if (isOpened) {
      StartPass();
      return;
    }
    PlayOnce(kOpenClip, [this] {
      if (SkeletonAnimation* rig = skeleton.get()) rig->Play(kIdleClip, false);
      isOpened = true;
      StartPass();
    });
  });
}

void BrushEyeLiner::OnPassDone() {
  // The first eye makes this 1 and brings the pen back; the second makes it 2 and falls through to
  // the final pick.
  ++cntComplete;
  RxManager::DoneBrush().Publish(_typeAction);
  if (cntComplete == 1) {
    RxManager::ViewCameraByTypeTool().Publish(_typeAction);
    DelaySeconds(kEntranceAgainWait, [this] { Entrance(); });
    return;
  }
  RxManager::ActiveOptionFinal().Publish(_typeAction);
  DestroyTool();
}

}  // namespace rp
