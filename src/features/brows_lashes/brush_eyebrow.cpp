/*
 * Drives the brow brush through two passes from a single pick. The pick sets the colour and
 * schedules Entrance; Entrance flies in and starts the pass, and OnPassDone either schedules
 * Entrance again or ends the tool. cntComplete links these steps: it decides whether the opening
 * clip plays and whether another brow follows.
 */
#include "features/brows_lashes/brush_eyebrow.h"

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/tools/rotate_tool_make_up.h"
#include "core/tools/tool_box_manager.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "features/brows_lashes/pick_place.h"

namespace rp {

void BrushEyebrow::AwakeTool() {
  dataColor = engine().resources().Load<SO_Color>(DataPaths::Color(PlayedLevel(engine()), DataPaths::BrushColor::Eyebrow));
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) { OnChooseOption(pick); });
}

void BrushEyebrow::Initialize() {
  SetDrag(false);
  SetTilt(false);
  if (SkeletonAnimation* rig = skeleton.get()) rig->SetFreeze(true);
}

void BrushEyebrow::OnChooseOption(const DataPick& _pick) {
  // Only the first pick of this tool's own type counts. A second one would schedule another
  // Entrance on top of the one already waiting.
  if (_pick.GetTypeOption() != _typeAction || picked_) return;
  picked_ = true;
  SetStrokeColor(ColorFrom(dataColor.get(), _pick.GetId()));
  // The brush shows the clip's first pose until it flies in.
  FreezeAt(kOpenClip);
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  if (ToolBoxManager* box = ToolBoxManager::Instance()) transform().SetPosition(box->PosSpawnToolMakeUp());
  DelaySeconds(kCameraWait, [this] { Entrance(); });
}

void BrushEyebrow::Entrance() {
  FlyIn([this] {
    // The count is still 0 only on the first flight, so the second brow skips the clip and goes
    // straight to painting.
    if (cntComplete == 0) PlayOnce(kOpenClip, [this] { StartPass(); });
    else StartPass();
  });
}

void BrushEyebrow::OnReacting() { SetTilt(true); }

void BrushEyebrow::OnPassDone() {
  // Counting comes first because the test below and the next Entrance both read it: after the
  // first brow 1 < 2 schedules another flight, after the second 2 < 2 fails and the final pick
  // opens.
  ++cntComplete;
  SetTilt(false);
  RxManager::DoneBrush().Publish(_typeAction);
  if (cntComplete < kBrows) {
    RxManager::ViewCameraByTypeTool().Publish(_typeAction);
    DelaySeconds(kNextBrowWait, [this] { Entrance(); });
    return;
  }
  RxManager::ActiveOptionFinal().Publish(_typeAction);
  DestroyTool();
}

void BrushEyebrow::SetTilt(bool _on) {
  if (RotateToolMakeUp* tilt = gameObject().GetComponentInChildren<RotateToolMakeUp>(true)) tilt->SetEnabled(_on);
}

}  // namespace rp
