#pragma once
// How a makeup feature dresses one of its layers for a pick: the pick's picture at the
// layer's place for that pick, from the level's place table.
#include <cstddef>
#include <memory>
#include <string>

namespace rp {

class Engine;
class SO_PosLocalMakeUp;
class Sprite;
class SpriteRenderer;

// `picture` on `layer`, placed at point `point` of entry `id` of the right (`isRight`) or
// left side of `table` (z 0). A null picture changes nothing and returns false; a table
// without that point is logged, naming `tablePath`, and the layer keeps its place.
bool DressLayer(Engine& engine, SpriteRenderer& layer, std::shared_ptr<Sprite> picture, const SO_PosLocalMakeUp* table,
                const std::string& tablePath, bool isRight, int id, size_t point);

}  // namespace rp
