/*
 * Accumulates the angle in its own field, so rotation set elsewhere after Start is overwritten at
 * the next Update.
 */
#include "common/rotate.h"

#include "engine/engine.h"
#include "engine/transform.h"

namespace rp {

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
  angle.y += kDegreesPerSecond * engine().time().deltaTime;
  transform().SetEulerAngles(angle);
}

}  // namespace rp
