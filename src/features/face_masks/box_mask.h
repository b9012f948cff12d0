#pragma once
// BoxMask: the cream box of the sheet mask (and of the moisturiser, whose brush it brings
// out instead). It appears at the tool box's box point hidden, its opening clip frozen, and
// asks for the face framing; once the camera has had its time it shows itself and opens.
// When the lid is up it brings its brush out through the tool box (`brushMask`, created at
// the tool spawn point) and sends it to its pick-up point (IMoveToBox); once the brush has
// taken its load the box slides away to the box exit point and goes.
#include <memory>

#include "core/tools/i_spawn.h"
#include "core/tools/tool.h"
#include "engine/ref.h"

namespace rp {

class GameObject;
class SkeletonAnimation;
class Template;

class BoxMask : public Tool, public ISpawn {
 public:
  static constexpr float kCameraWait = 1.05f;  // seconds from Initialize to the opening
  static constexpr float kLeaveTime = 0.5f;    // seconds to the box exit point
  static constexpr const char* kOpenClip = "open-mask";
  static constexpr const char* kIdleClip = "idle-mask";

  Ref<SkeletonAnimation> skeleton;    // the box's rig; hidden with it until the box opens
  Ref<GameObject> posTakeTool;        // where the brush takes its load
  std::shared_ptr<Template> brushMask;  // the brush it brings out

  // Hides the box with its opening frozen, asks for the framing and opens kCameraWait later.
  void Initialize() override;

  // True once the brush has been brought out.
  bool brushOut() const { return brushOut_; }

 private:
  void Open();
  void BringOutBrush();
  // The box-done step: off to the exit point, then gone.
  void Leave();
  GameObject* Rig() const;

  bool brushOut_ = false;
};

}  // namespace rp
