#include "features/face_makeup/nose.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/paint_layer.h"

namespace rp {

bool Nose::IsNoseBrush(TypeOfAction _kind) {
  return _kind == TypeOfAction::BrushNoseHighLight || _kind == TypeOfAction::BrushNoseContour;
}

void Nose::Awake() {
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (!IsNoseBrush(kind)) return;
    SpriteRenderer* layer = kind == TypeOfAction::BrushNoseHighLight ? noseHighlight.get() : noseContour.get();
    if (!layer) return;
    PaintLayerShownAfter(*this, *layer, ScratchMode::Restore, kLayerShowDelay, [this] {
      if (GameObject* hint = suggest.get()) hint->SetActive(true);
    });
  });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (!IsNoseBrush(kind)) return;
    if (GameObject* hint = suggest.get()) hint->SetActive(false);
  });
}

void Nose::ForceFinish() {
  if (SpriteRenderer* layer = noseHighlight.get()) layer->color = Color::White();
  if (SpriteRenderer* layer = noseContour.get()) layer->color = Color::White();
  doneObject = true;
}

}  // namespace rp
