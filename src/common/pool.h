#pragma once
// The instances of one template: idle ones wait, deactivated, on a stack (the last one
// returned comes out first) and every instance, idle or in use, stays a child of the
// pool's parent object. The pool never shrinks. Owned by SmartPool; main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class Engine;
class GameObject;
class Template;
class Transform;

class Pool : public std::enable_shared_from_this<Pool> {
 public:
  // Makes the parent object "<template name>_pool" under `manager`; the idle stack starts
  // with room for `initialCapacity` instances.
  Pool(Engine& engine, std::shared_ptr<const Template> tmpl, Transform* manager, int initialCapacity);

  // Serial number of the next new instance.
  int nextId = 0;
  // A free label for whoever made the pool.
  std::string type;

  // An active instance at world position `position` and rotation `rotation`: the idle one
  // returned last, else a new one named "<template>_<two or more digits>". Null only when
  // the template builds nothing.
  GameObject* Spawn(Vec3 position, Quat rotation);
  // Deactivates `instance` and keeps it for the next Spawn.
  void Despawn(GameObject* instance);

  // The parent of every instance (null once the manager's object is gone).
  GameObject* parent() const { return parent_.get(); }

 private:
  GameObject* Create(Vec3 position, Quat rotation);

  Engine& engine_;
  std::shared_ptr<const Template> template_;
  Ref<GameObject> parent_;
  std::vector<Ref<GameObject>> inactive_;  // a stack: back() is the top
};

}  // namespace rp
