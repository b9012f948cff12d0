#include "features/brows_lashes/pick_place.h"

#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"

namespace rp {

int PlayedLevel(Engine& engine) { return GameFlowHooks::Of(engine).story().GetLevelStory(); }

PickPlaces PickPlaces::Load(Engine& engine, DataPaths::PosLocal feature, bool optional) {
  PickPlaces places;
  places.path = DataPaths::PosLocalMakeUp(PlayedLevel(engine), feature);
  Resources& resources = engine.resources();
  if (optional && !resources.Resolve(places.path)) return places;
  places.table = resources.Load<SO_PosLocalMakeUp>(places.path);
  return places;
}

void PickPlaces::Place(Engine& engine, SpriteRenderer& picture, bool isRight, int id, size_t index) const {
  if (!table) return;
  const std::vector<DataPosLocalMakeUp>& side = isRight ? table->_dataRight : table->_dataLeft;
  const DataPosLocalMakeUp* entry = id >= 0 && size_t(id) < side.size() ? &side[size_t(id)] : nullptr;
  if (!entry || entry->ListPosLocals.size() <= index) {
    Log().error("{}: /{}/{}/ListPosLocals/{}: missing, so \"{}\" keeps its place for pick {}",
                engine.resources().DisplayName(path), isRight ? "_dataRight" : "_dataLeft", id, index,
                picture.gameObject().name(), id);
    return;
  }
  const Vec2 p = entry->ListPosLocals[index];
  picture.transform().SetLocalPosition({p.x, p.y, 0});
}

void SetWhite(SpriteRenderer& layer, float alpha) { layer.color = {1, 1, 1, alpha}; }

}  // namespace rp
