/*
 * Answers two events of the mask brush: its arrival lays the cream, its end dries the mask. Both
 * handlers look at doneObject, which Dry and ForceFinish set, so a finished mask is neither laid
 * nor dried again.
 */
#include "features/face_masks/skin_mask.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "features/masks/fade_layer.h"
#include "features/masks/paint_layer.h"

namespace rp {

void SkinMask::Awake() {
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::BrushMask && !doneObject) LayCream();
  });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::BrushMask && !doneObject) Dry();
  });
}

void SkinMask::LayCream() {
  SpriteRenderer* cream = spriteBefore.get();
  if (!cream) {
    Log().error("SkinMask on \"{}\": no mask cream layer (spriteBefore), so there is no mask to lay", gameObject().name());
    return;
  }
  PaintLayerShownAfter(*this, *cream, ScratchMode::Restore, kShowDelay);
  engine().tweens().DelayedCall(kShowDelay, [this] {
    if (GameObject* hint = suggest.get()) hint->SetActive(true);
  }, &lifeToken());
  // Goes out at once, without waiting for kShowDelay; the return above means no overlay is asked
  // for when there is no cream.
  RxManager::NewSkinMask().Publish(cream->transform().position());
}

void SkinMask::Dry() {
  // Set before the fade, not at its end, so a second DoneBrush during that second is ignored.
  doneObject = true;
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
  // Holds copies of the references and tests them when it runs, as a layer may be gone by the end
  // of the fade.
  auto leave = [before = spriteBefore, after = spriteAfter] {
    if (SpriteRenderer* r = before.get()) r->gameObject().SetActive(false);
    if (SpriteRenderer* r = after.get()) r->gameObject().SetActive(false);
  };
  SpriteRenderer* dried = spriteAfter.get();
  if (!dried) {
    leave();
    return;
  }
  FadeLayer(engine().tweens(), *dried, 1, kDryTime).OnComplete(leave);
}

void SkinMask::ForceFinish() {
  doneObject = true;
  gameObject().SetActive(false);
}

}  // namespace rp
