/*
 * Creates objects, wakes their components and takes them down again through OnDisable, OnDestroy,
 * token expiry and unregistering. Destroy only marks and queues, FlushDestroyed works the queues
 * off, and DestroyNow acts at once. Refs in the queues and in the batch list can outlive their
 * target, so each is checked before use. Removed entries of components_ become null first, and
 * CompactComponents closes the gaps afterwards.
 */
#include "engine/scene.h"

#include <algorithm>

namespace rp {

Scene::~Scene() {
  std::vector<GameObject*> all;
  for (Transform* r : std::vector<Transform*>(roots_)) CollectSubtree(&r->gameObject(), all);
  DestroyNow(all);
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto go = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = go.get();
  objects_.push_back(std::move(go));
  roots_.push_back(&raw->transform());
  if (parent) raw->transform().SetParent(parent, false);
  return raw;
}

GameObject* Scene::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (o->name() == name && !o->destroyRequested()) return o.get();
  return nullptr;
}

void Scene::WakeUp(Component* c) {
  if (inBatch()) {
    batchWake_.emplace_back(c);
    return;
  }
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  // Tested after Awake, which may have disabled or destroyed the component. enabledCalled_ is set
  // before the hook, so OnEnable isn't repeated and teardown knows that an OnDisable is owed.
  if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && c->owner_->activeInHierarchy()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void Scene::EndBatch() {
  // Nested batches wake nothing until the outermost one closes: a depth of 2 falls to 1 and
  // returns.
  if (--batchDepth_ > 0) return;
  auto wake = std::move(batchWake_);
  batchWake_.clear();
  for (auto& ref : wake)
    if (Component* c = ref.get(); c && !c->destroyed_ && c->owner_->activeInHierarchy()) WakeUp(c);
}

void Scene::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* t : go->transform().children()) CollectSubtree(&t->gameObject(), out);
}

void Scene::Destroy(GameObject* go) {
  if (!go || go->destroyRequested_) return;
  std::vector<GameObject*> sub;
  CollectSubtree(go, sub);
  for (GameObject* g : sub) {
    g->destroyRequested_ = true;
    for (auto& c : g->components_) c->destroyRequested_ = true;
  }
  // Only the top object is queued; the flush collects its subtree again, so children attached in
  // the meantime go too.
  pendingObjects_.emplace_back(go);
}

void Scene::Destroy(Component* c) {
  if (!c || c->destroyRequested_) return;
  c->destroyRequested_ = true;
  pendingComponents_.emplace_back(c);
}

void Scene::DestroyImmediate(GameObject* go) {
  if (!go) return;
  std::vector<GameObject*> sub;
  CollectSubtree(go, sub);
  DestroyNow(sub);
}

void Scene::DestroyNow(std::vector<GameObject*>& doomed) {
  if (doomed.empty()) return;
  // Hooks first, on a still-intact hierarchy: children after parents, as collected.
  for (GameObject* g : doomed) {
    g->destroyRequested_ = true;
    for (auto& c : g->components_) c->destroyRequested_ = true;
  }
  for (GameObject* g : doomed) {
    // The size is read again at each step, since a hook may add components to the object.
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->destroyed_) continue;
      if (c->enabledCalled_) { c->enabledCalled_ = false; c->OnDisable(); }
    }
  }
  for (GameObject* g : doomed) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      c->token_.Expire();
    }
  }
  for (GameObject* g : doomed) {
    g->token_.Expire();
    for (auto& c : g->components_) Unregister(c.get());
  }
  // Unlink the topmost doomed objects from their parents; descendants go with them.
  for (GameObject* g : doomed) {
    g->transform().DetachFromParent();
    g->transform().parent_ = nullptr;
    g->transform().children_.clear();
  }
  auto dead = [](const std::unique_ptr<GameObject>& o) { return !o->token_.Alive(); };
  // Keep the objects alive until every pointer to them is gone from the lists above.
  std::vector<std::unique_ptr<GameObject>> graveyard;
  for (auto& o : objects_)
    if (dead(o)) graveyard.push_back(std::move(o));
  // The slots moved out are null now. They go before graveyard.clear() runs the destructors, so
  // objects_ has no gaps by then.
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
  graveyard.clear();
}

void Scene::FlushDestroyed() {
  // Hooks may request more destructions, hence the rounds. After 64 of them whatever remains stays
  // queued for the next call.
  for (int guard = 0; guard < 64 && (!pendingObjects_.empty() || !pendingComponents_.empty()); ++guard) {
    auto comps = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c || c->destroyed_) continue;
      if (c->enabledCalled_) { c->enabledCalled_ = false; c->OnDisable(); }
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      c->token_.Expire();
      // Must precede the erase below, which frees the component that components_ still points to.
      Unregister(c);
      auto& owned = c->owner_->components_;
      owned.erase(std::remove_if(owned.begin(), owned.end(), [c](auto& p) { return p.get() == c; }), owned.end());
    }
    auto objs = std::move(pendingObjects_);
    pendingObjects_.clear();
    // Parents before children, each object once.
    std::vector<GameObject*> ordered;
    for (auto& ref : objs)
      if (GameObject* g = ref.get()) {
        std::vector<GameObject*> sub;
        CollectSubtree(g, sub);
        for (GameObject* s : sub)
          if (std::find(ordered.begin(), ordered.end(), s) == ordered.end()) ordered.push_back(s);
      }
    DestroyNow(ordered);
  }
  CompactComponents();
}

void Scene::CompactComponents() {
  if (!hasNulls_) return;
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
  // Unregister finds a slot by this index, so it must follow the move: [A, null, B] becomes [A, B]
  // and B goes from 2 to 1.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  hasNulls_ = false;
}

// The flag counts on roots only; a marked child under an unmarked root goes with it.
void Scene::UnloadScene() {
  for (Transform* r : std::vector<Transform*>(roots_))
    if (!r->gameObject().dontDestroyOnLoad) Destroy(&r->gameObject());
}

void Scene::RunStarts() {
  // The size is read at each step, so an active component registered by another's Start gets its
  // own in this same pass. Inactive ones are passed over and tried again at the next call.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && c->isActiveAndEnabled() && !c->destroyRequested_) {
      c->started_ = true;
      c->Start();
    }
  }
}

}  // namespace rp
