/*
 * Draws whole numbers from one seeded generator per engine, so the order of calls decides who gets
 * which number.
 */
#include "bonus/bonus_random.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace rp {

BonusRandom& BonusRandom::Of(Engine& engine) { return engine.Service<BonusRandom>(); }

int BonusRandom::Range(int _min, int _max) {
  if (_max <= _min) return _min;
  // Range(3, 7) takes the remainder by 4, giving 3 to 6.
  return _min + int(rng_() % uint32_t(_max - _min));
}

}  // namespace rp
