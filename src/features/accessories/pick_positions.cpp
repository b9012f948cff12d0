/*
 * Looks up where a picked picture belongs, in a table chosen by story level and feature. Load must
 * run before Point can give a position; until then, or after a failed load, Point returns nullopt.
 */
#include "features/accessories/pick_positions.h"

#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace rp {

void PickPositions::Load(Engine& engine, DataPaths::PosLocal feature) {
  engine_ = &engine;
  path_ = DataPaths::PosLocalMakeUp(GameFlowHooks::Of(engine).story().GetLevelStory(), feature);
  table_ = engine.resources().Load<SO_PosLocalMakeUp>(path_);
}

std::optional<Vec2> PickPositions::Point(bool isRight, int id, size_t index) const {
  // A table that did not load was reported then.
  if (!table_) return std::nullopt;
  const std::vector<DataPosLocalMakeUp>& side = isRight ? table_->_dataRight : table_->_dataLeft;
  // Ids count from 0: with three entries, id 2 is the last, and 3 or -1 gives null.
  const DataPosLocalMakeUp* entry = id >= 0 && size_t(id) < side.size() ? &side[size_t(id)] : nullptr;
  // An entry holding one point serves index 0 only, since 1 <= 1 fails index 1.
  if (!entry || entry->ListPosLocals.size() <= index) {
    Log().error("{}: /{}/{}/ListPosLocals/{}: missing, so pick {} keeps its picture's place",
                engine_->resources().DisplayName(path_), isRight ? "_dataRight" : "_dataLeft", id, index, id);
    return std::nullopt;
  }
  return entry->ListPosLocals[index];
}

}  // namespace rp
