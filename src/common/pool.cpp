/*
 * Hands out instances of one template and takes them back. Spawn pops idle references until it
 * finds a live one, or falls back to Create, then places and activates it; Despawn deactivates the
 * instance and pushes it on the stack. Create tags each new instance with a weak link to this
 * pool, which is how SmartPool finds the way back.
 */
#include "common/pool.h"

#include <algorithm>

#include "common/pool_identify.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/template.h"

namespace rp {

Pool::Pool(Engine& engine, std::shared_ptr<const Template> tmpl, Transform* manager, int initialCapacity)
    : engine_(engine), template_(std::move(tmpl)) {
  inactive_.reserve(size_t(std::max(initialCapacity, 0)));
  parent_ = engine_.scene().CreateObject(template_->name() + "_pool", manager);
}

GameObject* Pool::Spawn(Vec3 position, Quat rotation) {
  GameObject* instance = nullptr;
  while (!instance && !inactive_.empty()) {
    GameObject* top = inactive_.back().get();
    inactive_.pop_back();
    // Someone else destroyed it while it waited (or is about to): skip it.
    if (top && !top->destroyRequested()) instance = top;
  }
  if (!instance) instance = Create(position, rotation);
  if (!instance) return nullptr;
  // Placed before SetActive, so that a reused instance is already in position when it becomes
  // active again.
  instance->transform().SetPosition(position);
  instance->transform().SetRotation(rotation);
  instance->SetActive(true);
  return instance;
}

GameObject* Pool::Create(Vec3 position, Quat rotation) {
  GameObject* instance = Instantiate(engine_, *template_, position, rotation.ToEuler());
  if (!instance) {
    Log().error("{}: the template built no object to pool", template_->source());
    return nullptr;
  }
  // Serial numbers below 10 get a leading zero: 9 ends in "_09", 10 in "_10".
  instance->SetName(template_->name() + (nextId > 9 ? "_" : "_0") + std::to_string(nextId));
  ++nextId;
  PoolIdentify* identify = instance->GetComponent<PoolIdentify>();
  if (identify)
    Log().info("PoolIdentify exist in object: " + instance->name());
  else
    identify = instance->AddComponent<PoolIdentify>();
  // Gives a usable link only while a shared_ptr owns this pool, so pools must be made with
  // make_shared, as SmartPool does.
  identify->pool = weak_from_this();
  instance->transform().SetParent(parent_ ? &parent_->transform() : nullptr, false);
  return instance;
}

void Pool::Despawn(GameObject* instance) {
  if (!instance) return;
  // Handing one object out twice would give two users the same instance.
  if (std::any_of(inactive_.begin(), inactive_.end(), [&](const Ref<GameObject>& r) { return r == instance; })) {
    Log().warn(instance->name() + " is already back in its pool");
    return;
  }
  instance->SetActive(false);
  inactive_.emplace_back(instance);
  instance->transform().SetParent(parent_ ? &parent_->transform() : nullptr, false);
}

}  // namespace rp
