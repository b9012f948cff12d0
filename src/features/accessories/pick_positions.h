#pragma once
// PickPositions: where a worn feature's picture goes for each pick, from the level's
// position table "SO_DATA/<level>/PosLocal/<feature>" (entry i of a side serves pick i; the
// points are local to the parent of the picture placed). Loaded once when its feature is
// created; a table or point that is missing is logged naming the file and the entry.
#include <memory>
#include <optional>
#include <string>

#include "core/data/data_paths.h"
#include "core/data/so_pos_local_make_up.h"
#include "engine/math.h"

namespace rp {

class Engine;

class PickPositions {
 public:
  // Loads the feature's table for the story level being played.
  void Load(Engine& engine, DataPaths::PosLocal feature);
  // Point `index` of entry `id` of the right (`isRight`) or left side, or nullopt (logged).
  std::optional<Vec2> Point(bool isRight, int id, size_t index) const;

  const std::shared_ptr<SO_PosLocalMakeUp>& table() const { return table_; }
  const std::string& path() const { return path_; }

 private:
  Engine* engine_ = nullptr;
  std::shared_ptr<SO_PosLocalMakeUp> table_;
  std::string path_;
};

}  // namespace rp
