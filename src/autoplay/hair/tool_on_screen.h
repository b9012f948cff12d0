#pragma once
// What the player sees of a tool of the hair family: the tool of type T on the screen, and
// whether the finger can move it now (its drag is on).
#include "core/tools/move_tool_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace rp {

template <class T>
GameObject* ToolOnScreen(Engine& engine) {
  T* tool = engine.scene().FindObjectOfType<T>();
  return tool && !tool->destroyRequested() ? &tool->gameObject() : nullptr;
}

inline bool Draggable(GameObject* tool) {
  if (!tool) return false;
  MoveToolMakeUp* drag = tool->GetComponentInChildren<MoveToolMakeUp>(true);
  return drag && drag->isActiveAndEnabled();
}

}  // namespace rp
