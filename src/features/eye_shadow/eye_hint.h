#pragma once
// The hint outlines of the eye makeup: authored templates per level, pick, side and
// stroke, created under the layer they outline and kept hidden until its stroke starts.
#include <string>

namespace rp {

class Engine;
class GameObject;
class Transform;

class EyeHint {
 public:
  // Local z of a hint under its layer: in front on the right eye, behind on the left.
  static constexpr float kDepth = 20;

  // "Suggest/<level>/EyeShadowRight/<id + 1>/<stroke + 1>" (or EyeShadowLeft).
  static std::string EyeShadowPath(int level, bool isRight, int id, int stroke);
  // "Suggest/<level>/EyeLiner/<id + 1>".
  static std::string EyeLinerPath(int level, int id);

  // Creates the template at `path` under `layer`, at its authored x and y with the side's
  // depth, hidden. Null when it cannot be created; the error log then says `what` ("Create
  // suggest", "No suggest") with the path.
  static GameObject* Create(Engine& engine, const std::string& path, Transform& layer, bool isRight, const char* what);
};

}  // namespace rp
