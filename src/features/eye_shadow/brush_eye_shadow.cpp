/*
 * Paints two eyes stroke by stroke. OnPick loads the colours and schedules Entrance, and from
 * there NextStroke and OnPassDone call each other in turn until the eye's strokes are used up or
 * the last one is left to the thin liner or to glitter. Each of these routes ends in FinishEye,
 * which starts the second eye or closes the tool. The current EyeShadowHandle is told of each
 * stroke's start and end, so its layers keep step with countComplete.
 */
#include "features/eye_shadow/brush_eye_shadow.h"

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/tools/tool_box_manager.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "features/eye_shadow/eye_liner_shadow.h"
#include "features/eye_shadow/eye_shadow_handle.h"

namespace rp {

void BrushEyeShadow::AwakeTool() {
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == _typeAction) OnPick(pick);
  });
  RxManager::DonePurlEyeShadow().Subscribe(*this, [this](const bool&) {
    // The signal counts only while this brush waits for it, and the flag drops first, so a
    // repeated signal cannot finish the eye twice.
    if (!waitingPurl_) return;
    waitingPurl_ = false;
    FinishEye();
  });
}

void BrushEyeShadow::Initialize() {
  SetDrag(false);
  if (SkeletonAnimation* rig = skeleton.get()) rig->SetFreeze(true);
}

void BrushEyeShadow::OnPick(const DataPick& _pick) {
  const int level = GameFlowHooks::Of(engine()).story().GetLevelStory();
  dataColor = engine().resources().Load<SO_Color>(DataPaths::EyeShadowColor(level, _pick.GetId()));
  cntStep = _pick.GetLength();
  id = _pick.GetId();
  SetStrokeColor(StrokeColor(countComplete));
  FreezeAt(kPaletteClip);
  MoveToSpawnPoint();
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] { Entrance(); });
}

// The colour list holds the first eye's strokes, then the second's: with 3 strokes per eye, stroke
// 2 of the second eye reads entry 2 + 3 x 1 = 5.
Color BrushEyeShadow::StrokeColor(int _stroke) const { return ColorFrom(dataColor.get(), _stroke + cntStep * doneShadow); }

void BrushEyeShadow::MoveToSpawnPoint() {
  if (ToolBoxManager* box = ToolBoxManager::Instance()) transform().SetPosition(box->PosSpawnToolMakeUp());
}

void BrushEyeShadow::Entrance() {
  FlyIn([this] {
    // Both branches publish ActiveTool before NextStroke; on the first eye this waits for the
    // palette clip to end.
    if (doneShadow == 0) {
      PlayOnce(kPaletteClip, [this] {
        RxManager::ActiveTool().Publish(_typeAction);
        NextStroke();
      });
      return;
    }
    RxManager::ActiveTool().Publish(_typeAction);
    NextStroke();
  });
}

void BrushEyeShadow::NextStroke() {
  SetStrokeColor(StrokeColor(countComplete));
  StartPass(false, false);
  if (EyeShadowHandle* handle = EyeShadowHandle::Current(engine())) handle->NextStep();
  // Raised after the colour is read, so the stroke index counts from 0 while OnPassDone sees the
  // number of strokes started.
  ++countComplete;
}

void BrushEyeShadow::OnPassDone() {
  EyeShadowHandle* handle = EyeShadowHandle::Current(engine());
  if (handle) handle->DoneStep();
  // With 3 strokes, the first pass gives n = 1 and goes on; the second gives n = 2 = s - 1, where
  // the handle may pass the last stroke to the liner or to glitter; otherwise the brush paints it
  // and n = 3 ends the eye. The liner check comes first, so it wins if both hold.
  const int n = countComplete, s = cntStep;
  if (n >= s) {
    FinishEye();
  } else if (n == s - 1 && handle && handle->CheckDiff()) {
    HandOverToLiner();
  } else if (n == s - 1 && handle && handle->CheckDiffPurl()) {
    MoveToSpawnPoint();
    // Set before the publish, so that an answer arriving from within that very call is still
    // accepted.
    waitingPurl_ = true;
    RxManager::ActivePurlEyeShadow().Publish(true);
  } else {
    NextStroke();
  }
}

void BrushEyeShadow::HandOverToLiner() {
  // Clears the brush from the face first; the liner is then created at this same spawn position.
  MoveToSpawnPoint();
  if (!brushEyeliner) {
    Log().error("BrushEyeShadow: no thin liner brush (brushEyeliner); the eye is finished without its last stroke");
    FinishEye();
    return;
  }
  GameObject* go = Instantiate(engine(), *brushEyeliner, transform().position(), {}, nullptr);
  EyeLinerShadow* liner = go ? go->GetComponentInChildren<EyeLinerShadow>(true) : nullptr;
  if (!liner) {
    Log().error("{}: no EyeLinerShadow in the thin liner brush; the eye is finished without its last stroke",
                brushEyeliner->source());
    FinishEye();
    return;
  }
  // The liner brush is a separate object that keeps these callbacks, so each checks that this
  // brush still exists before using it.
  Ref<BrushEyeShadow> self(this);
  liner->Init(
      StrokeColor(countComplete),
      [self] {
        if (!self) return;
        if (EyeShadowHandle* handle = EyeShadowHandle::Current(self->engine())) handle->NextStep();
        ++self->countComplete;
      },
      [self] {
        if (self) self->FinishEye();
      });
}

void BrushEyeShadow::FinishEye() {
  RxManager::DoneBrush().Publish(_typeAction);
  // Must rise before the next StrokeColor call: with 3 strokes per eye, the reset stroke 0 then
  // reads entry 0 + 3 x 1 = 3, the second eye's first colour.
  ++doneShadow;
  if (doneShadow >= 2) {
    RxManager::ActiveOptionFinal().Publish(_typeAction);
    DestroyTool();
    return;
  }
  countComplete = 0;
  SetStrokeColor(StrokeColor(countComplete));
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] { Entrance(); });
}

}  // namespace rp
