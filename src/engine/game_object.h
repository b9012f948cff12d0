#pragma once
// A named node of the scene: a Transform, an active flag, a layer and its components.
// GameObjects are owned by their Scene; hold a Ref<GameObject> to keep a safe handle.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace rp {

class Scene;
class Engine;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  int layer = 0;
  std::string tag;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }
  Engine& engine() const;
  const LifeToken& lifeToken() const { return token_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  bool destroyRequested() const { return destroyRequested_; }
  // Survives Scene::UnloadScene.
  bool dontDestroyOnLoad = false;

  // Adds a component. Awake and OnEnable run at once when the object is active (or at
  // the end of the template batch that is building it).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> c) { Component* raw = c.get(); Attach(std::move(c)); return raw; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first, this object first. Inactive objects are searched only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSelfAndChildren(includeInactive, [&](const GameObject& go) {
      if (!found) found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitSelfAndChildren(includeInactive, [&](const GameObject& go) {
      for (auto* c : go.GetComponents<T>()) out.push_back(c);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Finds a descendant by a slash-separated path of child names ("Face/EyeLeft").
  GameObject* FindChild(const std::string& path) const;

 private:
  friend class Scene;
  friend class Component;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c);
  template <class F>
  void VisitSelfAndChildren(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy()) return;
    if (!f(*this)) return;
    for (auto* child : transform_.children()) {
      const GameObject& go = child->gameObject();
      if (!includeInactive && !go.activeSelf()) continue;
      go.VisitSelfAndChildren(includeInactive, f);
    }
  }
  // Delivers Awake/OnEnable or OnDisable to this subtree after an activation change.
  void PropagateActivation(bool nowActive);

  Scene& scene_;
  std::string name_;
  Transform transform_;
  LifeToken token_;
  bool active_ = true;
  bool destroyRequested_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rp
