#pragma once
// PaintTool: the base of the tools that work a layer of the paint-progress surface by being
// dragged over it (the brushes that paint a layer in, the razors that clear one). They
// differ in what they paint, when they arrive and what follows their finish, not in the
// stroke itself, which lives here:
// - StartPass hands the tool's brush and its own transform (the brush point) to the surface,
//   which starts a new pass on the layer a face feature has named, announces the tool on
//   ActiveTool, and kEnableWait later lets it react to touches with its drag on.
// - Each physics step while it reacts: with no finger down the tool checks its pass (the
//   release check); with a finger down it is told whether it is working the layer
//   (OnWorking, for its loop sound and taps; by default the brush works while it prints on
//   the layer), and while it works WhileWorking runs.
// - The release check passes once the pass has reached minCompleteProgress in the tool's
//   own direction (restored for a brush, erased for a razor) and the tool's own condition
//   holds (PassMayEnd: a puff must also have touched every drop). Then, once per pass, the tool
//   is done, stops reacting and dragging, the pass ends (the layer shows its finished
//   state in full) and OnPassDone runs.
#include <functional>
#include <memory>
#include <string>

#include "core/tools/i_realese_touch.h"
#include "core/tools/tool_make_up.h"
#include "features/masks/scratch_mode.h"

namespace rp {

class SkeletonAnimation;
class Sprite;

class PaintTool : public ToolMakeUp, public IRealeseTouch {
 public:
  static constexpr float kEnableWait = 0.25f;  // seconds from StartPass to reacting to touches

  std::shared_ptr<Sprite> textMask;   // the brush stamp
  float minCompleteProgress = 0.6f;   // share of the layer done at which the pass is done
  bool enable = false;                // reacting to touches

  // The release check: when the pass has reached minCompleteProgress and the tool is not
  // done yet, finishes the pass (see the class comment). Below the threshold nothing changes.
  void OnReleaseTouch() final;
  // The release check or the working report, once per physics step while enabled.
  void FixedUpdate() final;
  // A tool that goes (done or torn down) never leaves its loops running.
  void OnDisable() override;

 protected:
  // Which share of the layer the pass must reach: Restore for a tool that paints it in,
  // Erase for one that clears it.
  virtual ScratchMode PassDirection() const = 0;
  // Starts the pass and announces the tool (with the eyes following it when asked), then
  // kEnableWait later clears the done mark, reacts to touches, switches its drag on and
  // runs OnReacting. A tool that works several layers in one visit (the eye-shadow
  // brush's strokes) announces itself once: its later passes start with `_announce` off.
  void StartPass(bool _eyesFollow = false, bool _announce = true);
  // With a finger down: whether the tool works the layer now. By default, while its brush
  // prints on the layer (the surface's is-scratching flag).
  virtual bool IsWorking() const;
  // Sets clip `name` of `rig` from its start, frozen on its first pose (nothing without a rig).
  void FreezeAt(SkeletonAnimation* rig, const std::string& name);
  // Plays clip `name` of `rig` once at normal speed, then runs `done` unless the tool is gone
  // (at once without a rig or the clip).
  void PlayOnce(SkeletonAnimation* rig, const std::string& name, std::function<void()> done);
  // The finger is down and the tool works the layer (true), or it is lifted or off the
  // layer (false); told on every change only.
  virtual void OnWorking(bool /*_working*/) {}
  // Each physics step in which the tool works the layer, after OnWorking.
  virtual void WhileWorking() {}
  // Tells the tool at once that it no longer works the layer (OnWorking(false) if it did).
  void StopWorking() { SetWorking(false); }
  // The tool has just started reacting to touches.
  virtual void OnReacting() {}
  // The pass is done and shown in full; the tool no longer reacts.
  virtual void OnPassDone() = 0;
  // What the tool needs besides the threshold before its pass may end; nothing by default.
  virtual bool PassMayEnd() const { return true; }

 private:
  void SetWorking(bool _working);

  bool working_ = false;
};

}  // namespace rp
