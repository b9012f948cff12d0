#pragma once
// ToolOntoTargets: how a person works a tool that is dragged onto one spot after another
// (the cleanser bottle onto its cream dots, the moisturiser brush onto its dots, the
// foundation bottle onto its drop points): while the tool is there and can be dragged, the
// finger takes it and steers its working point onto the next spot that wants it; while the
// tool works a spot (its drag off) the finger is lifted and waits.
#include <functional>
#include <string>

#include "engine/routine/routine.h"

namespace rp {

class GameObject;
class PlayContext;

class ToolOntoTargets {
 public:
  static constexpr float kTolerance = 0.05f;  // world units from the spot

  using Find = std::function<GameObject*()>;

  // Serves every spot `next` gives (null: none wants the tool now) with the tool `tool`
  // gives (null: gone), until the tool has gone. `what` names the spots in the progress
  // report ("cream dot").
  static Routine Serve(PlayContext& ctx, Find tool, Find next, std::string what);
  // The tool's drag is on: a finger can take it now.
  static bool Draggable(GameObject* tool);
};

}  // namespace rp
