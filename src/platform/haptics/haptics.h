#pragma once
// Haptics: the per-engine haptics service. It starts as the desktop one; tests install a
// recording fake. Setting null restores the desktop one.
#include <memory>

#include "platform/haptics/i_haptics.h"

namespace rp {

class Engine;

class Haptics {
 public:
  // The engine's service (the desktop one until another is set).
  static IHaptics& Of(Engine& engine);
  static void Set(Engine& engine, std::shared_ptr<IHaptics> haptics);

 private:
  std::shared_ptr<IHaptics> haptics_;
};

}  // namespace rp
