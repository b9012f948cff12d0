/*
 * Keeps the handle of the wait begun on enabling, so that disabling can stop it and a later
 * enabling waits the full time again.
 */
#include "common/de_spawn_by_time.h"

#include "engine/engine.h"
#include "engine/scene.h"

namespace rp {

void DeSpawnByTime::OnEnable() { wait_ = engine().routines().Start(*this, WaitThenDestroy()); }

void DeSpawnByTime::OnDisable() { wait_.Stop(); }

Routine DeSpawnByTime::WaitThenDestroy() {
  co_await Seconds{time};
  engine().scene().Destroy(&gameObject());
}

}  // namespace rp
