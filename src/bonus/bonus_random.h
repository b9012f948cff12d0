#pragma once
// BonusRandom: the bonus challenge's dice (the opponent, the qualities of the kinds the
// player left, the scores). One seeded generator per engine, so a run plays the same way
// every time it is started the same way.
#include <cstdint>
#include <random>

namespace rp {

class Engine;

class BonusRandom {
 public:
  static constexpr uint32_t kSeed = 20251224;

  static BonusRandom& Of(Engine& engine);
  // A whole number from `_min` (inclusive) to `_max` (exclusive); `_min` when the range is
  // empty.
  int Range(int _min, int _max);

 private:
  std::mt19937 rng_{kSeed};
};

}  // namespace rp
