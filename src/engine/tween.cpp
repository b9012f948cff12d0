#include "engine/tween.h"

namespace rp {
void TweenManager::Update(float, float) {}
}  // namespace rp
