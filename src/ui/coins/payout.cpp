/*
 * Raises payouts in 64-bit arithmetic, so a large base cannot overflow in the multiplication
 * before the division by 100.
 */
#include "ui/coins/payout.h"

#include <cstdint>

#include "ui/screens/screen_hooks.h"

namespace rp {

int PayoutWithDecor(int _base, int _percentDecor) {
  return int(int64_t(_base) * (100 + int64_t(_percentDecor)) / 100);
}

int CurPercentDecor(Engine& engine) {
  const auto& percent = ScreenHooks::Of(engine).curPercentDecor;
  return percent ? percent() : 0;
}

}  // namespace rp
