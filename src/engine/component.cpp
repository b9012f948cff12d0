/*
 * Delivers Awake, OnEnable and OnDisable when a component's switch changes on an active object.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace rp {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!owner_ || destroyed_ || !owner_->activeInHierarchy() || owner_->scene().inBatch()) return;
  if (on && !enabledCalled_) {
    if (!awoken_) { awoken_ = true; Awake(); }
    // Awake may itself have called SetEnabled, so both flags are tested again; enabledCalled_ is
    // set before the hook so a nested call sees it as delivered.
    if (enabled_ && !enabledCalled_) { enabledCalled_ = true; OnEnable(); }
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

}  // namespace rp
