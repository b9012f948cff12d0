#include "features/face_makeup/lip.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "features/eyes/pick_sprite.h"
#include "features/masks/paint_layer.h"

namespace rp {

namespace {

// The lips painted in the scene of one engine.
struct LipCount {
  int value = 0;
};

}  // namespace

int& Lip::Count(Engine& engine) { return engine.Service<LipCount>().value; }

int Lip::cntComplete(Engine& engine) { return Count(engine); }

GameObject* Lip::HintOf(SpriteRenderer* lip) {
  if (!lip || lip->transform().childCount() == 0) return nullptr;
  return &lip->transform().children().front()->gameObject();
}

void Lip::Awake() {
  Count(engine()) = 0;
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == TypeOfAction::Lip) Dress(pick);
  });
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::Lip) return;
    refSprite = Count(engine()) == 1 ? under : up;
    SpriteRenderer* lip = refSprite.get();
    if (!lip) return;
    PaintLayerShownAfter(*this, *lip, ScratchMode::Restore, kLayerShowDelay, [lip = Ref<SpriteRenderer>(lip)] {
      if (GameObject* hint = HintOf(lip.get())) hint->SetActive(true);
    });
  });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::Lip) return;
    if (GameObject* hint = HintOf(refSprite.get())) hint->SetActive(false);
    ++Count(engine());
  });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() != TypeOfAction::Lip) return;
    Dress(pick);
    for (SpriteRenderer* lip : {up.get(), under.get()})
      if (lip) lip->color = Color::White();
  });
}

void Lip::Dress(const DataPick& _pick) {
  if (SpriteRenderer* lip = up.get())
    if (std::shared_ptr<Sprite> s = PickSprite(_pick, true, 0)) lip->sprite = std::move(s);
  if (SpriteRenderer* lip = under.get())
    if (std::shared_ptr<Sprite> s = PickSprite(_pick, true, 1)) lip->sprite = std::move(s);
}

}  // namespace rp
