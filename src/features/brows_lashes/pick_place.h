#pragma once
// Where the brow, lash and mascara features put the pictures of a pick: the level's
// position table for the feature (entry `id` of the feature's own side, point `index`),
// which may be optional.
#include <memory>
#include <string>

#include "core/data/data_paths.h"
#include "core/data/so_pos_local_make_up.h"

namespace rp {

class Engine;
class Sprite;
class SpriteRenderer;

// The story level being played, whose data the features and tools read.
int PlayedLevel(Engine& engine);

// A feature's position table for the level being played.
struct PickPlaces {
  std::string path;                           // "SO_DATA/<level>/PosLocal/<feature>"
  std::shared_ptr<SO_PosLocalMakeUp> table;   // null when it is missing

  // Loads the table; a missing one is an error (logged) unless `optional`, when it reads
  // as empty and the pictures keep their authored places.
  static PickPlaces Load(Engine& engine, DataPaths::PosLocal feature, bool optional);

  // Shows `picture` on `layer` at point `index` of entry `id` of the side `isRight` (see
  // DressLayer); without a table the layer keeps its place. False without a picture.
  bool Dress(Engine& engine, SpriteRenderer& layer, std::shared_ptr<Sprite> picture, bool isRight, int id,
             size_t index) const;
};

// Sets the layer's colour to white with alpha `alpha`.
void SetWhite(SpriteRenderer& layer, float alpha);

}  // namespace rp
