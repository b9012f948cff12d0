/*
 * Turns tool events into paint passes on the foam layer: the foam brush starts a Restore pass, the
 * razor an Erase pass on the same renderer. A finished foam brush also hides the stubble, so the
 * later Erase does not uncover it.
 */
#include "features/shaving/beard.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/paint_layer.h"

namespace rp {

void Beard::Awake() {
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) { OnActiveTool(kind); });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::ShaveFoam) return;
    if (SpriteRenderer* stubble = beard.get()) stubble->gameObject().SetActive(false);
  });
}

void Beard::OnActiveTool(TypeOfAction _kind) {
  // Other tools' kinds are dropped before the foam check, so they cannot log a missing foam layer
  // that they do not need.
  if (_kind != TypeOfAction::ShaveFoam && _kind != TypeOfAction::RazorBeard) return;
  SpriteRenderer* foam = bot.get();
  if (!foam) {
    Log().error("Beard on \"{}\": no foam layer (bot), so there is nothing to {}", gameObject().name(),
                _kind == TypeOfAction::ShaveFoam ? "lather" : "shave");
    return;
  }
  if (_kind == TypeOfAction::RazorBeard) PaintLayer(*foam, ScratchMode::Erase);
  else PaintLayerShownAfter(*this, *foam, ScratchMode::Restore, kFoamShowDelay);
}

void Beard::ForceFinish() {
  doneObject = true;
  gameObject().SetActive(false);
}

}  // namespace rp
