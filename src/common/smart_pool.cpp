/*
 * Routes spawn and despawn requests to the right pool. Spawn looks the pool up by template
 * address; Despawn needs no template, because the instance's PoolIdentify leads back to its pool.
 */
#include "common/smart_pool.h"

#include "common/pool_identify.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/template.h"

namespace rp {

GameObject* SmartPool::Spawn(const std::shared_ptr<const Template>& tmpl, Vec3 position, Quat rotation) {
  Pool* pool = GetPool(tmpl);
  return pool ? pool->Spawn(position, rotation) : nullptr;
}

Pool* SmartPool::GetPool(const std::shared_ptr<const Template>& tmpl) {
  if (!tmpl) {
    Log().error("SmartPool: cannot pool an empty template");
    return nullptr;
  }
  auto it = pools.find(tmpl.get());
  if (it == pools.end())
    it = pools.emplace(tmpl.get(), std::make_shared<Pool>(engine(), tmpl, &transform(), DEFAULT_POOL_SIZE)).first;
  return it->second.get();
}

void SmartPool::Despawn(GameObject* instance) {
  if (!instance) return;
  if (auto* identify = instance->GetComponent<PoolIdentify>())
    if (std::shared_ptr<Pool> pool = identify->pool.lock()) {
      // The locked shared_ptr keeps the pool alive during this call; a missing tag or an expired
      // pool falls through to destruction below.
      pool->Despawn(instance);
      return;
    }
  Log().error(instance->name() + " is not exist pool. It will be destroyed");
  engine().scene().DestroyImmediate(instance);
}

}  // namespace rp
