#pragma once
// Base of every behaviour attached to a GameObject. The engine calls the lifecycle hooks:
// Awake once when the object first becomes active, OnEnable/OnDisable as the component
// becomes active and enabled or stops being so, Start once before its first Update,
// FixedUpdate every physics step, Update and LateUpdate every frame, OnDestroy at the end
// of the frame in which it was destroyed. Trigger hooks fire in the physics step.
#include <cstddef>
#include <string>

#include "engine/ref.h"

namespace rp {

class Engine;
class GameObject;
class Transform;
class Collider2D;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // True once Destroy was asked for (the object is removed at the end of the frame).
  bool destroyRequested() const { return destroyRequested_; }

  const LifeToken& lifeToken() const { return token_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;

  GameObject* owner_ = nullptr;
  LifeToken token_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyRequested_ = false;
  bool destroyed_ = false;
  size_t registryIndex_ = 0;  // slot in the scene's component list
};

}  // namespace rp
