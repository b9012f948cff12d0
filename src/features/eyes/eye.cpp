#include "features/eyes/eye.h"

#include <algorithm>

#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "features/eyes/pick_sprite.h"

namespace rp {

namespace {

// The picture of a lens pick that the eye wears.
constexpr int kLensSprite = 0;

// Offset `d` kept within ±range and scaled to ±max; no offset when the range is empty.
float Deflect(float d, float range, float max) {
  if (range <= 0) return 0;
  return std::clamp(d, -range, range) / range * max;
}

}  // namespace

void Eye::Awake() {
  spriteEye = Ref<SpriteRenderer>(gameObject().GetComponent<SpriteRenderer>());
  _collider = Ref<Collider2D>(gameObject().GetComponent<Collider2D>());
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);

  RxManager::ActiveEyeFollow().Subscribe(*this, [this](const Ref<GameObject>& tool) { transFollow = tool; });
  RxManager::DoneActionMakeUp().Subscribe(*this, [this](const bool&) { StopFollow(); });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction&) { StopFollow(); });
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) { OnPick(pick, false); });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) { OnPick(pick, true); });

  // The eye may be gone by the end of the frame; then there is nothing to measure.
  Ref<Component> self(this);
  DelayUtils::DelayOneFrame([self, this] {
    if (self && !self->destroyRequested()) TakeRest();
  });
}

void Eye::TakeRest() {
  const Vec3 p = transform().position();
  posRoot = {p.x, p.y};
  maxXCaculate = maxX * ratio;
  maxYCaculate = maxY * ratio;
  restTaken_ = true;
}

void Eye::Update() {
  if (!restTaken_ || !engine().input().GetMouseButton(0)) return;
  GameObject* tool = transFollow.get();
  if (!tool) return;
  const Vec3 t = tool->transform().position();
  const float dx = Deflect(t.x - posRoot.x, maxXCaculate, maxX);
  const float dy = Deflect(t.y - posRoot.y, maxYCaculate, maxY);
  transform().SetPosition({posRoot.x + dx, posRoot.y + dy, transform().position().z});
}

void Eye::StopFollow() {
  transFollow = nullptr;
  // Before the rest place is known the pupil has not moved yet.
  if (restTaken_) transform().SetPosition({posRoot.x, posRoot.y, 0});
}

void Eye::OnPick(const DataPick& _pick, bool _final) {
  if (_pick.GetTypeOption() != TypeOfAction::Len) return;
  std::shared_ptr<Sprite> lens = PickSprite(_pick, isRight, kLensSprite);
  if (!_final) {
    newLen = std::move(lens);
  } else if (SpriteRenderer* iris = spriteEye.get(); iris && lens) {
    iris->sprite = std::move(lens);
  }
}

float Eye::GetPosX() const { return transform().position().x; }

void Eye::Active() {
  if (Collider2D* c = _collider.get()) c->SetEnabled(true);
  if (GameObject* hint = suggest.get()) hint->SetActive(true);
}

void Eye::Apply() {
  if (SpriteRenderer* iris = spriteEye.get(); iris && newLen) iris->sprite = newLen;
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);
}

Transform& Eye::GetTransform() { return transform(); }

}  // namespace rp
