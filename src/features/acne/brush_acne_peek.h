#pragma once
// BrushAcnePeek: the nose-strip brush. Once it has flown in it hands its brush and its own
// transform (its tip, the brush point) to the paint-progress surface and announces itself;
// the blackheads feature hands over the strip layer in Restore mode, so brushing paints
// the strip in. A quarter second after arrival it reacts to touches: each physics step
// with no finger down it checks the strip (OnReleaseTouch); with a finger down its
// spreading sound loops only while the brush actually prints on the strip. At
// minCompleteProgress restored the strip is laid in full, the brush flies out and
// DoneBrush(BrushAcnePeek) follows; the peel-off overlay then ends the action.
#include <memory>

#include "core/tools/i_realese_touch.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/ref.h"

namespace rp {

class Sprite;

class BrushAcnePeek : public ToolMakeUp, public ISpawn, public IRealeseTouch {
 public:
  static constexpr float kCameraWait = 1.05f;   // seconds from Initialize to the fly-in
  static constexpr float kEnableWait = 0.25f;   // seconds from arrival to reacting to touches
  static constexpr const char* kLoopSound = "spread_mask";

  std::shared_ptr<Sprite> textMask;   // the brush stamp
  float minCompleteProgress = 0.6f;   // restored share at which the strip counts as laid
  bool enable = false;                // reacting to touches
  bool isPlayingAudio = false;        // the spreading loop is playing

  // Asks the camera for the work framing, flies in after kCameraWait; on arrival starts
  // the paint pass with its brush, announces itself, and kEnableWait later reacts to
  // touches with its drag on.
  void Initialize() override;
  // With the strip restored to minCompleteProgress (and not done yet): done, the drag and
  // the loop off, the paint pass ended (the strip shows in full), then the fly-out and
  // DoneBrush(BrushAcnePeek).
  void OnReleaseTouch() override;

  // The release check and the loop, once per physics step while enabled.
  void FixedUpdate() override;
  // A brush that goes (done or torn down) never leaves its loop playing.
  void OnDisable() override;

 protected:
  // Switches the drag off.
  void AwakeTool() override;

 private:
  void Arrive();
  void SetAudio(bool _on);
};

}  // namespace rp
