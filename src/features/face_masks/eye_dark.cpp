#include "features/face_masks/eye_dark.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "features/eyes/pick_sprite.h"
#include "features/masks/fade_layer.h"

namespace rp {

namespace {

// The pictures of a patch pick that the circle wears (of the pick's right side).
constexpr int kFreshPatch = 0;
constexpr int kUsedPatch = 1;

}  // namespace

void EyeDark::Awake() {
  _collider = Ref<Collider2D>(gameObject().GetComponent<Collider2D>());
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == TypeOfAction::EyeMask) TakePick(pick);
  });
}

void EyeDark::TakePick(const DataPick& _pick) {
  if (SpriteRenderer* fresh = spriteEyeMaskBefore.get())
    if (std::shared_ptr<Sprite> picture = PickSprite(_pick, true, kFreshPatch)) fresh->sprite = std::move(picture);
  if (SpriteRenderer* used = spriteEyeMaskAfter.get())
    if (std::shared_ptr<Sprite> picture = PickSprite(_pick, true, kUsedPatch)) used->sprite = std::move(picture);
}

void EyeDark::Active() {
  if (GameObject* hint = suggest.get()) hint->SetActive(true);
  if (Collider2D* c = _collider.get()) c->SetEnabled(true);
}

void EyeDark::TreatMent() {
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
  TweenManager& tweens = engine().tweens();
  SequenceHandle soak = tweens.Sequence(&lifeToken());
  soak.AppendInterval(0);
  if (SpriteRenderer* fresh = spriteEyeMaskBefore.get()) {
    fresh->color = Color::White();
    soak.Join(FadeLayer(tweens, *fresh, 0, kSoakTime));
  }
  if (SpriteRenderer* circle = sprite.get()) soak.Join(FadeLayer(tweens, *circle, 0, kSoakTime));
  if (SpriteRenderer* used = spriteEyeMaskAfter.get()) soak.Join(FadeLayer(tweens, *used, 1, kSoakTime));
  soak.AppendInterval(0).AppendCallback([this] { Soaked(); });
}

void EyeDark::Soaked() {
  doneObject = true;
  RxManager::NewEyeMask().Publish(GetTransform().position());
  gameObject().SetActive(false);
}

float EyeDark::GetPosX() const { return transform().position().x; }

void EyeDark::ForceFinish() {
  doneObject = true;
  gameObject().SetActive(false);
}

Transform& EyeDark::GetTransform() {
  SpriteRenderer* fresh = spriteEyeMaskBefore.get();
  return fresh ? fresh->transform() : transform();
}

}  // namespace rp
