#pragma once
// ScratchCardCustom: the one paint-progress surface of the game, which face features and
// tools share. A feature names the layer, its picture and the mode (SetDataFromGirl); the
// tool brings its brush and brush point (SetDataFromTool), which starts a new paint pass;
// the tool then tests the progress when the finger lifts and ends the pass at its
// threshold. Only one pass lives at a time: a new one replaces the old at once.
//
// A pass is set up over a few frames (end of frame; surface prepared, mask in the mode's
// start state; 0.2 s; mode set and progress measured; end of frame; live). Its progress
// reads the start value (0 Erase, 1 Restore) from the moment the pass is asked for, and
// the surface prints nothing until the pass is live.
//
// It sits on the surface's object with the ScratchCardManager, the meter among its
// children; created on first use, it brings both (and the surface) along.
#include <functional>
#include <memory>

#include "common/singleton_dont_destroy.h"
#include "engine/ref.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "features/masks/scratch_mode.h"

namespace rp {

class EraseProgress;
class GameObject;
class ScratchCardManager;
class Sprite;
class Transform;

class ScratchCardCustom : public SingletonDontDestroy<ScratchCardCustom> {
 public:
  static constexpr const char* kTypeName = "ScratchCardCustom";
  // How long a pass waits between preparing the surface and going live.
  static constexpr float kInitDelay = 0.2f;

  Ref<EraseProgress> eraseProgress;          // the meter, found among the children
  Ref<ScratchCardManager> scratCardManager;  // found on this object
  std::shared_ptr<Sprite> spriteBase;        // the layer's own picture
  std::shared_ptr<Sprite> brush;             // the tool's brush
  ScratchMode mode = ScratchMode::Erase;     // mode of the current pass
  Ref<GameObject> spriteTarget;              // the feature's layer object
  Ref<GameObject> followTrans;               // the tool's brush point
  std::function<void()> onFinish;            // given to ForceInitNew
  std::function<void()> onFinishFromGirl;    // given to SetDataFromGirl

  void Awake() override;

  // Stores the layer object, its picture, the mode and the callback (an empty callback
  // replaces an earlier one). Nothing else happens until the tool calls in.
  void SetDataFromGirl(GameObject* _target, std::shared_ptr<Sprite> _sprite, ScratchMode _mode,
                       std::function<void()> _onFinishFromGirl = {});
  // Stores the brush and the brush point, then starts a new pass with no callback.
  void SetDataFromTool(std::shared_ptr<Sprite> _brush, Transform& _followTrans);
  // Starts a new pass: the old one stops at once (its set-up too), the progress reads the
  // new pass's start value at once, and the set-up begins.
  void ForceInitNew(std::function<void()> _onFinish = {});

  // The meter's progress p: 0..1, the share of the layer hidden.
  float GetEraseProgress() const;
  // True when _threshold <= p; then calls onFinishFromGirl first, if set.
  bool CheckProgessErase(float _threshold);
  // True while the brush of the current pass is working the surface (see
  // ScratchCard::isScratching); false without a surface.
  bool IsScratched() const;
  // True when _threshold <= 1 - p; then calls onFinish and onFinishFromGirl, if set.
  bool CheckProgessRestore(float _threshold);
  // Ends the pass and shows its finished state in full: in Restore the layer shows its own
  // picture unmasked, in Erase its renderer is switched off. Nothing without a layer object.
  void EndScratch();

  // True while a pass is being set up (it is not live yet).
  bool initializing() const { return initRoutine_.running(); }

 private:
  Routine InitPass();

  RoutineHandle initRoutine_;
};

}  // namespace rp
