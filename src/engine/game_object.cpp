/*
 * Ties component hooks to the effective active state, which needs this object and all its
 * ancestors to be active. SetActive and Attach work out that state, and PropagateActivation
 * carries a change down the subtree.
 */
#include "engine/game_object.h"

#include "engine/scene.h"

namespace rp {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

// The token expires before the members, components included, are destroyed.
GameObject::~GameObject() { token_.Expire(); }

Engine& GameObject::engine() const { return scene_.engine(); }

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().active_) return false;
  return true;
}

void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  bool was = activeInHierarchy();
  active_ = on;
  bool now = activeInHierarchy();
  // Under an inactive parent the flag changes but the effective state does not, so no hooks run.
  if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
  // Components may add or remove siblings in their hooks: walk by index over a snapshot.
  std::vector<Ref<Component>> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c || c->destroyed_) continue;
    if (nowActive) {
      // A hook just run may have deactivated this object again, so the remaining components must
      // not be woken.
      if (!activeInHierarchy()) break;
      scene_.WakeUp(c);
    } else if (c->enabledCalled_) {
      // Cleared before the call, so a nested deactivation from the hook cannot deliver OnDisable
      // twice.
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  std::vector<Ref<GameObject>> kids;
  for (Transform* t : transform_.children()) kids.emplace_back(&t->gameObject());
  for (auto& k : kids)
    if (GameObject* go = k.get(); go && go->active_) go->PropagateActivation(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  scene_.Register(raw);
  if (activeInHierarchy()) scene_.WakeUp(raw);
}

// Empty parts are skipped, so "" returns this object; among children sharing a name, the first
// wins.
GameObject* GameObject::FindChild(const std::string& path) const {
  const GameObject* cur = this;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) {
      const GameObject* next = nullptr;
      for (Transform* t : cur->transform_.children())
        if (t->gameObject().name() == part) { next = &t->gameObject(); break; }
      if (!next) return nullptr;
      cur = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

}  // namespace rp
