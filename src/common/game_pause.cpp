/*
 * Keeps the holders' addresses and rewrites the time scale after each change, depending on whether
 * the list is empty.
 */
#include "common/game_pause.h"

#include <algorithm>

#include "engine/engine.h"

namespace rp {

GamePause& GamePause::Of(Engine& engine) { return engine.Service<GamePause>(); }

void GamePause::Hold(Engine& engine, const void* holder) {
  // One entry per holder, so a single Release undoes repeated Holds; the address is compared,
  // never dereferenced.
  if (std::find(holders_.begin(), holders_.end(), holder) == holders_.end()) holders_.push_back(holder);
  Apply(engine);
}

void GamePause::Release(Engine& engine, const void* holder) {
  holders_.erase(std::remove(holders_.begin(), holders_.end(), holder), holders_.end());
  Apply(engine);
}

void GamePause::Apply(Engine& engine) const { engine.time().timeScale = holders_.empty() ? 1.0f : 0.0f; }

}  // namespace rp
