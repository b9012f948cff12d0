/*
 * Draws the mask's sprite white and unflipped with MaskAdd; without a sprite it adds nothing.
 */
#include "engine/render/sprite_mask.h"

#include "engine/game_object.h"
#include "engine/render/world_pass.h"

namespace rp {

void SpriteMask::DrawMask(WorldPass& pass) const {
  if (sprite) pass.DrawSprite(*sprite, transform().LocalToWorld(), Color::White(), false, false, BlendMode::MaskAdd);
}

}  // namespace rp
