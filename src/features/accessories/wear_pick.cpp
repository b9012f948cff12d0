/*
 * Switches the layer on, then looks up picture and point separately, so a pick whose picture is
 * found but whose point is not shows the new picture at the old place.
 */
#include "features/accessories/wear_pick.h"

#include <optional>

#include "core/data/so_option.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "features/accessories/pick_positions.h"
#include "features/eyes/pick_sprite.h"

namespace rp {

void WearPick(SpriteRenderer& layer, const DataPick& pick, bool isRight, int spriteIndex, const PickPositions& positions,
              size_t pointIndex) {
  layer.gameObject().SetActive(true);
  if (std::shared_ptr<Sprite> sprite = PickSprite(pick, isRight, spriteIndex)) layer.sprite = std::move(sprite);
  if (std::optional<Vec2> at = positions.Point(isRight, pick.GetId(), pointIndex))
    layer.transform().SetLocalPosition({at->x, at->y, 0});
}

}  // namespace rp
