#pragma once
// CharacterBonusLevel: the paper doll of a bonus challenge. Each kind's pick is worn at once
// by showing its pictures on the doll's layers (lenses on the eyes, lips, hair in front and,
// when the pick has one, behind, the shirt, earrings on the sides the pick has pictures for,
// the necklace); other kinds are ignored. Every live doll wears what the player picks on
// ChooseOptionBonus.
#include <map>
#include <memory>

#include "core/data/so_option.h"
#include "core/data/type_of_action.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class GameObject;
class RectTransform;
class SO_PosLocalMakeUp;
class Sprite;
class UiImage;

class CharacterBonusLevel : public Component {
 public:
  Ref<RectTransform> container;  // the doll as a whole; this object's when left empty
  Ref<UiImage> hairBack, hairFront, lip, earringLeft, earringRight, dress, neckLace, eye;
  // Where each kind's pictures sit per pick id (canvas units); a kind or pick without an
  // entry sits at the layer's own place.
  std::map<TypeOfAction, std::shared_ptr<SO_PosLocalMakeUp>> dataPosItems;

  void Awake() override;

  // The doll's height in its parent (anchored y of the container).
  void SetPos(float _height);
  // Puts the doll where `_marker` is.
  void SetPos(const GameObject& _marker);
  // Wears one pick.
  void Wear(const DataPick& _pick);
  // Wears every pick the player made, in the order made.
  void SetDataItemPlayer();
  // Wears the opponent's picks.
  void SetDataItemBot();

 private:
  Vec2 Place(TypeOfAction _kind, bool _right, int _id, size_t _which) const;
  static void Show(UiImage* _layer, const std::shared_ptr<Sprite>& _picture, Vec2 _at);
  static void Hide(UiImage* _layer);
};

}  // namespace rp
