/*
 * Dresses a paper doll by putting each pick's pictures on the image layers of its kind. Picks
 * arrive live through ChooseOptionBonus or in bulk from PointController, and both ways end in
 * Wear, which chooses the layers, asks Place for the position and calls Show or Hide. Nothing is
 * cleared beforehand, so a pick changes only the layers of its own kind.
 */
#include "bonus/character_bonus_level.h"

#include "bonus/point_controller.h"
#include "core/data/so_pos_local_make_up.h"
#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace rp {

namespace {

// An index past the end gives null, which Wear reads as "this pick has no such picture".
std::shared_ptr<Sprite> Picture(const DataOption& _side, size_t _i) {
  return _i < _side.ListSprite.size() ? _side.ListSprite[_i] : nullptr;
}

}  // namespace

void CharacterBonusLevel::Awake() {
  if (!container) container = gameObject().GetComponent<RectTransform>();
  RxManager::ChooseOptionBonus().Subscribe(*this, [this](const DataPick& pick) { Wear(pick); });
}

// Only y changes; the doll keeps its horizontal place.
void CharacterBonusLevel::SetPos(float _height) {
  if (RectTransform* rect = container.get()) rect->SetAnchoredPosition({rect->anchoredPosition().x, _height});
}

void CharacterBonusLevel::SetPos(const GameObject& _marker) {
  if (RectTransform* rect = container.get()) rect->transform().SetPosition(_marker.transform().position());
}

// Looks up the kind, then the side, the pick id and the picture index, and returns a default Vec2
// as soon as one is missing. For hair with id 2 and picture 1 it reads
// _dataRight[2].ListPosLocals[1]; if the right side has only two entries, the default is returned.
Vec2 CharacterBonusLevel::Place(TypeOfAction _kind, bool _right, int _id, size_t _which) const {
  auto it = dataPosItems.find(_kind);
  if (it == dataPosItems.end() || !it->second) return {};
  const auto& side = _right ? it->second->_dataRight : it->second->_dataLeft;
  if (_id < 0 || size_t(_id) >= side.size() || _which >= side[size_t(_id)].ListPosLocals.size()) return {};
  return side[size_t(_id)].ListPosLocals[_which];
}

void CharacterBonusLevel::Show(UiImage* _layer, const std::shared_ptr<Sprite>& _picture, Vec2 _at) {
  if (!_layer) return;
  _layer->sprite = _picture;
  // The size is taken from the sprite, so this must follow the assignment above.
  _layer->SetNativeSize();
  _layer->rectTransform().SetAnchoredPosition(_at);
  _layer->gameObject().SetActive(true);
}

void CharacterBonusLevel::Hide(UiImage* _layer) {
  if (_layer) _layer->gameObject().SetActive(false);
}

void CharacterBonusLevel::Wear(const DataPick& _pick) {
  const TypeOfAction kind = _pick.GetTypeOption();
  const int id = _pick.GetId();
  const DataOption& right = _pick._dataRight;
  const DataOption& left = _pick._dataLeft;
  std::shared_ptr<Sprite> first = Picture(right, 0);
  switch (kind) {
    // For lenses, lips, shirt and necklace, a pick without a picture leaves the layer as it was,
    // so the earlier choice stays on.
    case TypeOfAction::Len:
      if (first) Show(eye.get(), first, Place(kind, true, id, 0));
      break;
    case TypeOfAction::Lip:
      if (first) Show(lip.get(), first, Place(kind, true, id, 0));
      break;
    case TypeOfAction::Shirt:
      if (first) Show(dress.get(), first, Place(kind, true, id, 0));
      break;
    case TypeOfAction::Hair:
      if (first) Show(hairFront.get(), first, Place(kind, true, id, 0));
      // The second picture is the hair behind the head. A style without one hides that layer, or
      // the previous style's back hair would show behind the new front.
      if (std::shared_ptr<Sprite> back = Picture(right, 1)) Show(hairBack.get(), back, Place(kind, true, id, 1));
      else Hide(hairBack.get());
      break;
    case TypeOfAction::Earring:
      // Each ear is decided separately: a pick with only a right picture shows that one and hides
      // the left, so no earring from an earlier pair remains. The left side uses its own picture
      // and position lists with the same id.
      if (first) Show(earringRight.get(), first, Place(kind, true, id, 0));
      else Hide(earringRight.get());
      if (std::shared_ptr<Sprite> other = Picture(left, 0)) Show(earringLeft.get(), other, Place(kind, false, id, 0));
      else Hide(earringLeft.get());
      break;
    case TypeOfAction::Necklace:
      if (first) Show(neckLace.get(), first, Place(kind, true, id, 0));
      break;
    default:
      break;
  }
}

// If there is no PointController, the doll keeps what it has on.
void CharacterBonusLevel::SetDataItemPlayer() {
  if (PointController* points = PointController::Instance())
    for (const auto& entry : points->GetDataPickItem()) Wear(entry.second);
}

void CharacterBonusLevel::SetDataItemBot() {
  // Should two picks share a kind, the later one replaces the earlier on the same layers.
  if (PointController* points = PointController::Instance())
    for (const DataPick& pick : points->GetDataPickBot()) Wear(pick);
}

}  // namespace rp
