#pragma once
// Owns every GameObject of the running game, in one flat list; the hierarchy lives in the
// Transforms. Destruction is deferred to the end of the frame. Also keeps the list of live
// components the frame loop walks.
#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/game_object.h"

namespace rp {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine) : engine_(engine) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Engine& engine() const { return engine_; }

  // Creates an active object under parent (or at the root).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);

  // Asks for the object (and its children) to be destroyed at the end of the frame:
  // OnDisable and OnDestroy run then, and Refs to it read null afterwards.
  void Destroy(GameObject* go);
  void Destroy(Component* c);
  // Destroys at once (OnDisable, OnDestroy, removal). Not to be called from inside a hook
  // of the object being destroyed.
  void DestroyImmediate(GameObject* go);
  // Runs the deferred destructions; the frame loop calls this at the end of every frame.
  void FlushDestroyed();
  // Destroys every object not marked dontDestroyOnLoad (a scene change).
  void UnloadScene();

  // While a batch is open, Awake/OnEnable of new components wait for EndBatch, so that a
  // template can set every field of every object before any of them wakes up.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();
  bool inBatch() const { return batchDepth_ > 0; }

  const std::vector<Transform*>& roots() const { return roots_; }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // First object with that name, active or not.
  GameObject* Find(const std::string& name) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const Typed& e : OfType<T>())
      if (!e.component->destroyRequested() && (includeInactive || e.component->isActiveAndEnabled()))
        out.push_back(static_cast<T*>(e.typed));
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const Typed& e : OfType<T>())
      if (!e.component->destroyRequested() && (includeInactive || e.component->isActiveAndEnabled()))
        return static_cast<T*>(e.typed);
    return nullptr;
  }

  // Live components in creation order; destroyed ones become null until compaction.
  const std::vector<Component*>& components() const { return components_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Engine;
  void Register(Component* c) {
    c->registryIndex_ = components_.size();
    components_.push_back(c);
    ++generation_;
  }
  // Clears the component's slot (the list is compacted at the end of the frame).
  void Unregister(Component* c) {
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
      components_[c->registryIndex_] = nullptr;
      hasNulls_ = true;
      ++generation_;
    }
  }
  void CompactComponents();
  void WakeUp(Component* c);  // Awake (+OnEnable) for a component on an active object
  void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
  void DestroyNow(std::vector<GameObject*>& doomed);
  void RunStarts();

  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> components_;
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  std::vector<Ref<Component>> batchWake_;
  int batchDepth_ = 0;
  bool hasNulls_ = false;

  // The components of each type asked for, in creation order, found again after any
  // component comes or goes: the searches by type run many times a frame (the built-in
  // player looks for its screens every frame), the list of types asked for is short.
  struct Typed {
    Component* component;
    void* typed;  // the same object as the type asked for
  };
  struct TypeList {
    uint64_t generation = 0;
    std::vector<Typed> entries;
  };
  template <class T>
  const std::vector<Typed>& OfType() const {
    TypeList& list = byType_[std::type_index(typeid(T))];
    if (list.generation != generation_) {
      list.entries.clear();
      for (Component* c : components_)
        if (c)
          if (T* t = dynamic_cast<T*>(c)) list.entries.push_back({c, t});
      list.generation = generation_;
    }
    return list.entries;
  }
  uint64_t generation_ = 1;  // bumped whenever a component comes or goes
  mutable std::unordered_map<std::type_index, TypeList> byType_;
};

}  // namespace rp
