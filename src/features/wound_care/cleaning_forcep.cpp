/*
 * Drives the forceps from their delayed arrival, through staining the swab, to handing over to the
 * bandage. The trigger callbacks only record which scratch is under the swab; LateUpdate reads
 * that each frame to grow the stain and switch the wipe loop. A full stain leads to Finish, which
 * locks the tool before the fly-out.
 */
#include "features/wound_care/cleaning_forcep.h"

#include <algorithm>

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/move_tool_make_up.h"
#include "core/tools/tool_box_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"

namespace rp {

void CleaningForcep::AwakeTool() {
  SetDrag(false);
  if (SpriteRenderer* stain = redCotton.get()) stain->color = Color{1, 1, 1, 0};
}

void CleaningForcep::Initialize() {
  SetDrag(false);
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] {
    if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { Arrive(); });
    else Arrive();
  });
}

void CleaningForcep::Arrive() {
  arrived_ = true;
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
  RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(&gameObject()));
}

void CleaningForcep::OnTriggerEnter2D(Collider2D& other) {
  curScratch = FeatureRef<IScratch>(other.gameObject().GetComponentInParent<IScratch>());
}

void CleaningForcep::OnTriggerExit2D(Collider2D& other) {
  // Leaving some other trigger while still on the scratch keeps the swab on it.
  if (curScratch.get() == other.gameObject().GetComponentInParent<IScratch>()) curScratch = FeatureRef<IScratch>();
}

void CleaningForcep::LateUpdate() {
  if (!arrived_ || IsDoneAction()) return;
  if (curScratch) {
    // At the default speed of 0.5, a 0.02 s frame adds 0.01 alpha, so about 2 s over a scratch
    // fills the stain. Time away from the scratch pauses the growth without resetting it.
    curAlpha = std::min(1.0f, curAlpha + speed * engine().time().deltaTime);
    if (SpriteRenderer* stain = redCotton.get()) stain->color = Color{1, 1, 1, curAlpha};
    if (curAlpha >= 1) {
      Finish();
      // Finish has just silenced the loop; going on could start it again for a finger still down.
      return;
    }
  }
  MoveToolMakeUp* drag = moveTool();
  if (!drag || !drag->enabled()) return;
  SetSound(engine().input().touchCount() > 0 && curScratch);
}

void CleaningForcep::SetSound(bool _on) {
  // LateUpdate calls this every frame, so the loop is touched just when the state changes.
  if (_on == isPlayingAudio) return;
  isPlayingAudio = _on;
  IFeedback& feedback = FeedbackHook::Of(engine());
  if (_on) feedback.PlayLoopSound(kLoopSound);
  else feedback.StopLoopSound(kLoopSound);
}

// LateUpdate does not run on a disabled component, so a loop still sounding has to be stopped
// here.
void CleaningForcep::OnDisable() { SetSound(false); }

void CleaningForcep::Finish() {
  SetIsDoneAction(true);
  SetDrag(false);
  SetSound(false);
  if (IScratch* scratch = curScratch.get()) scratch->Hide();
  // The bandage is spawned before DestroyTool because the template is held by this tool.
  auto handOver = [this] {
    if (ToolBoxManager* box = ToolBoxManager::Instance())
      box->SpawnTool(bandage, box->PosSpawnToolMakeUp(), "the scratch's bandage");
    DestroyTool();
  };
  if (IMoveToolEnd* move = moveToolEnd()) move->MoveWhenEndTool(handOver);
  else handOver();
}

}  // namespace rp
