#pragma once
// The game's object pools, one per template, so that option buttons and drops are reused
// instead of being built and destroyed during play. A manager singleton; main thread only.
// Pools live as long as the manager and hold their templates alive, so a template's
// address identifies its pool.
#include <memory>
#include <unordered_map>

#include "common/pool.h"
#include "common/singleton_dont_destroy.h"
#include "engine/math.h"

namespace rp {

class GameObject;
class Template;

class SmartPool : public SingletonDontDestroy<SmartPool> {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  // An active instance of `tmpl` at `position` and `rotation`, reused when one is idle.
  // Null (with an error) for an empty template.
  GameObject* Spawn(const std::shared_ptr<const Template>& tmpl, Vec3 position, Quat rotation);
  // The template's pool, made on first use. Null (with an error) for an empty template.
  Pool* GetPool(const std::shared_ptr<const Template>& tmpl);
  // Returns `instance` to its pool; an object no pool owns is destroyed at once (so do not
  // hand in an unpooled object from one of its own hooks).
  void Despawn(GameObject* instance);

 private:
  std::unordered_map<const Template*, std::shared_ptr<Pool>> pools;
};

}  // namespace rp
