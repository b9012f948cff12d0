/*
 * Finds the position table for the level being played and uses it to dress layers with a pick's
 * picture.
 */
#include "features/brows_lashes/pick_place.h"

#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "features/masks/pick_layer.h"

namespace rp {

int PlayedLevel(Engine& engine) { return GameFlowHooks::Of(engine).story().GetLevelStory(); }

PickPlaces PickPlaces::Load(Engine& engine, DataPaths::PosLocal feature, bool optional) {
  PickPlaces places;
  places.path = DataPaths::PosLocalMakeUp(PlayedLevel(engine), feature);
  Resources& resources = engine.resources();
  // Resolving first lets an optional table be absent without Load being called; the path is kept
  // and the table stays null.
  if (optional && !resources.Resolve(places.path)) return places;
  places.table = resources.Load<SO_PosLocalMakeUp>(places.path);
  return places;
}

bool PickPlaces::Dress(Engine& engine, SpriteRenderer& layer, std::shared_ptr<Sprite> picture, bool isRight, int id,
                       size_t index) const {
  return DressLayer(engine, layer, std::move(picture), table.get(), path, isRight, id, index);
}

// Overwrites any tint as well as the alpha.
void SetWhite(SpriteRenderer& layer, float alpha) { layer.color = {1, 1, 1, alpha}; }

}  // namespace rp
