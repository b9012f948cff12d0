/*
 * Initialize sets the band's picture, frames the head and flies the tool in; Arrive then opens it.
 * The first touch on a waiting Tape closes the tool for good, and OnTriggerPassed settles it, puts
 * the band on and destroys the tool. The end of the action is published later by a delayed call
 * that no longer needs the tool.
 */
#include "features/hair/tape_tool.h"

#include "common/delay_utils.h"
#include "core/data/data_paths.h"
#include "core/data/so_option.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/tool_lifetime.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "features/eyes/pick_sprite.h"
#include "features/hair/tape.h"

namespace rp {

void TapeTool::AwakeTool() {
  _collider = gameObject().GetComponent<Collider2D>();
  spriteTape = gameObject().GetComponentInChildren<SpriteRenderer>(true);
  SetDrag(false);
}

void TapeTool::Initialize() {
  SetDrag(false);
  TakeBandPicture();
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] {
    // Without a spawn mover the tool arrives in place.
    if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { Arrive(); });
    else Arrive();
  });
}

void TapeTool::TakeBandPicture() {
  const std::string path = DataPaths::OptionTape(GameFlowHooks::Of(engine()).story().GetLevelStory());
  std::shared_ptr<SO_Option> bands = engine().resources().Load<SO_Option>(path);
  if (!bands) return;  // reported by the load; the tool keeps its own picture
  if (bands->_data.empty()) {
    Log().error("{}: /_data: no band, so the hair band keeps its own picture", engine().resources().DisplayName(path));
    return;
  }
  // A copy is retagged as Tape, so the entry in the loaded list stays as it was.
  DataPick first = bands->_data.front();
  first.SetData(0, TypeOfAction::Tape);
  // If no picture comes back, the renderer keeps the one it has.
  if (std::shared_ptr<Sprite> picture = PickSprite(first, true, 0); picture && spriteTape) spriteTape->sprite = picture;
}

void TapeTool::Arrive() {
  arrived_ = true;
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
}

void TapeTool::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!arrived_ || IsDoneAction()) return;
  Tape* band = collision.gameObject().GetComponentInParent<Tape>();
  if (!band || band->doneObject) return;
  // Marked done at the touch, not when the action ends: the tool works once, and further contacts
  // while it settles must not count.
  SetIsDoneAction(true);
  if (Collider2D* trigger = _collider.get()) trigger->SetEnabled(false);
  SetDrag(false);
  // Kept for the delayed call in OnTriggerPassed, which needs the band after the trigger callback
  // has run.
  band_ = Ref<Tape>(band);
  // The band is looked up again when the action runs, so one that has gone by then is left alone.
  onTrigger(band->GetTransform(), [target = band_] {
    if (Tape* t = target.get()) t->Active();
  });
}

void TapeTool::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  const Vec3 at = target.position();
  engine().tweens().Move(transform(), {at.x, at.y, 0}, kApproach).SetLink(lifeToken()).OnComplete(
      [this, callBack = std::move(callBack)] {
        // The band is shown before DoneBrush goes out, so listeners that change the hair find it
        // already in place.
        if (callBack) callBack();
        RxManager::DoneBrush().Publish(TypeOfAction::Tape);
        // The band stays on the head after the tool has gone: the end of the action waits on
        // the band, so a level left meanwhile (the character gone with it) is not ended.
        DelayUtils::DelaySeconds(kDelayDone, [band = Ref<Component>(band_.get())] {
          if (IsOnScreen(band)) RxManager::DoneActionMakeUp().Publish(true);
        });
        // The tool goes at once while the delayed call is still pending, which is why that call
        // captures the band and not this. From touch to end it takes about 0.25 + 1 = 1.25
        // seconds.
        DestroyTool();
      });
}

}  // namespace rp
