#pragma once
// The wounds and tools of the wound care on screen, as the built-in player looks for them.
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/scene.h"

namespace rp {

// The tool of type T on screen, or null.
template <class T>
GameObject* WoundToolOnScreen(Engine& engine) {
  T* tool = engine.scene().FindObjectOfType<T>();
  return tool ? &tool->gameObject() : nullptr;
}

// A wound of type W whose trigger waits for a tool, or null.
template <class W>
GameObject* WoundWaiting(Engine& engine) {
  for (W* wound : engine.scene().FindObjectsOfType<W>())
    if (Collider2D* c = wound->_collider.get(); c && c->isActiveAndEnabled() && !wound->doneObject)
      return &wound->gameObject();
  return nullptr;
}

}  // namespace rp
