/*
 * Puts a pick's picture on a layer and then moves the layer to its table point; the result says
 * only whether a picture was set, not whether a place was found.
 */
#include "features/masks/pick_layer.h"

#include "core/data/so_pos_local_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"

namespace rp {

bool DressLayer(Engine& engine, SpriteRenderer& layer, std::shared_ptr<Sprite> picture, const SO_PosLocalMakeUp* table,
                const std::string& tablePath, bool isRight, int id, size_t point) {
  if (!picture) return false;
  layer.sprite = std::move(picture);
  if (!table) return true;  // a missing table was reported when it failed to load
  // The new picture is already on the layer here, so a failed lookup affects the position alone.
  if (const Vec2* at = table->Point(isRight, id, point)) {
    layer.transform().SetLocalPosition({at->x, at->y, 0});
    return true;
  }
  Log().error("{}: /{}/{}/ListPosLocals/{}: missing, so \"{}\" keeps its place for pick {}",
              engine.resources().DisplayName(tablePath), isRight ? "_dataRight" : "_dataLeft", id, point,
              layer.gameObject().name(), id);
  return true;
}

}  // namespace rp
