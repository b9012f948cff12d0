#pragma once
// EyeLashTool: the lash tweezers. After the lash pick they fly in holding the picked strip,
// and the strip of the eye being worked becomes due; the first contact with a lash (and
// only a lash) clips it on: the tweezers settle on the strip's place, squeeze ("kepmi"),
// and at the clip moment ("clip") the clip sounds and the strip is placed. When the squeeze
// is over they step back to the tool spawn point and bring out the lash brush, which
// paints the lashes of that eye in. Once the brush is done the tweezers serve the other eye
// (1.01 s after the camera turns to it), and after the second eye the final pick opens and
// they go.
#include <functional>
#include <memory>

#include "core/data/so_option.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class Collider2D;
class SkeletonAnimation;
class SpriteRenderer;
class Template;

class EyeLashTool : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kCameraWait = 1.05f;   // seconds from the pick to the fly-in
  static constexpr float kNextEyeWait = 1.01f;  // seconds from the first eye to the second fly-in
  static constexpr float kSettleTime = 0.25f;   // seconds onto the strip's place
  static constexpr const char* kClipClip = "kepmi";
  static constexpr const char* kClipEvent = "clip";
  static constexpr const char* kClipSound = "clip_eyelash";
  static constexpr int kEyes = 2;

  Ref<SkeletonAnimation> skeleton;          // its rig
  std::shared_ptr<Template> strokeEyeLash;  // the lash brush it brings out
  Ref<Collider2D> _collider;                // its own trigger, at the tips
  Ref<SpriteRenderer> lashHeld;             // the strip it carries to the eye (may be unset)
  int cntComplete = 0;                      // eyes done
  std::function<void()> storeCallBack;      // the clip's effect, run at the clip moment

  // Drag and trigger off; waits at the tool spawn point.
  void Initialize() override;

  // Counts a contact with a lash only, while it carries a strip.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Settles on `target`, squeezes, clips (`callBack` at the clip moment), then brings out
  // the lash brush.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

 protected:
  // Listens for the pick and to the rig's clip moment.
  void AwakeTool() override;

 private:
  void OnChooseOption(const DataPick& _pick);
  // Flies in and waits for the contact with the strip that is due.
  void Approach();
  // The squeeze is over: back to the spawn point, the lash brush comes out.
  void AfterClip();
  // The lash brush is done with this eye: the next eye or the final pick.
  void OnLashBrushDone();
  void ToSpawnPoint();
  void SetTrigger(bool _on);
  void ShowHeld(bool _on);

  bool picked_ = false;
  bool carrying_ = false;  // flown in with a strip, no contact yet
};

}  // namespace rp
