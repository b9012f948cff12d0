#include "features/face_masks/box_mask.h"

#include "core/events/rx_manager.h"
#include "core/tools/i_move_to_box.h"
#include "core/tools/tool_box_manager.h"
#include "core/tools/tool_lifetime.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween.h"

namespace rp {

GameObject* BoxMask::Rig() const {
  SkeletonAnimation* rig = skeleton.get();
  // A rig on the box's own object would hide the box's logic with it: only a rig of its own
  // object is hidden.
  return rig && &rig->gameObject() != &gameObject() ? &rig->gameObject() : nullptr;
}

void BoxMask::Initialize() {
  if (GameObject* rig = Rig()) rig->SetActive(false);
  if (SkeletonAnimation* rig = skeleton.get()) {
    rig->Play(kOpenClip, false);
    rig->SetFreeze(true);
  }
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] { Open(); });
}

void BoxMask::Open() {
  if (GameObject* rig = Rig()) rig->SetActive(true);
  if (ToolBoxManager* box = ToolBoxManager::Instance()) transform().SetPosition(box->PosSpawnBoxToolMakeUp());
  SkeletonAnimation* rig = skeleton.get();
  if (!rig) {
    BringOutBrush();
    return;
  }
  rig->SetFreeze(false);
  rig->Play(kOpenClip, false, GuardedBy(*this, [this] { BringOutBrush(); }));
}

void BoxMask::BringOutBrush() {
  if (brushOut_) return;
  brushOut_ = true;
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play(kIdleClip, false);
  ToolBoxManager* box = ToolBoxManager::Instance();
  GameObject* brush = box ? box->SpawnTool(brushMask, box->PosSpawnToolMakeUp(), "the box's brush") : nullptr;
  IMoveToBox* toBox = brush ? brush->GetComponentInChildren<IMoveToBox>(true) : nullptr;
  if (!toBox) {
    if (brush) Log().error("BoxMask on \"{}\": its brush has no part that comes to the box (IMoveToBox)", gameObject().name());
    Leave();
    return;
  }
  GameObject* take = posTakeTool.get();
  toBox->MoveToBox(take ? take->transform().position() : transform().position(), GuardedBy(*this, [this] { Leave(); }));
}

void BoxMask::Leave() {
  ToolBoxManager* box = ToolBoxManager::Instance();
  const Vec3 exit = box ? box->PosEndBoxToolMakeUp() : transform().position();
  engine().tweens().Move(transform(), exit, kLeaveTime).SetLink(lifeToken()).OnComplete([this] { DestroyTool(); });
}

}  // namespace rp
