#pragma once
// BrushEyeLiner: the eyeliner pen. It waits frozen at the tool spawn point for the pick,
// then comes to each eye in turn: the first time it takes its cap off, then it announces
// itself (the next liner is handed to the paint surface) and paints that lid's liner. The
// second entrance follows the first eye kEntranceAgainWait later, cap already off. After
// the second eye it hands over to the final pick and goes.
#include "core/data/so_option.h"
#include "features/masks/makeup_brush.h"

namespace rp {

class BrushEyeLiner : public MakeupBrush {
 public:
  static constexpr float kCameraWait = 1.05f;         // seconds from the pick to the first entrance
  static constexpr float kEntranceAgainWait = 1.01f;  // seconds from the first eye to the second entrance
  static constexpr const char* kOpenClip = "open";
  static constexpr const char* kIdleClip = "idle";

  bool isOpened = false;  // the cap is off
  int cntComplete = 0;    // eyes finished

  const char* LoopSound() const override { return "eye_liner"; }

  // Drag off; frozen on the cap's opening until the pick.
  void Initialize() override;

 protected:
  // Listens to the pick.
  void AwakeTool() override;
  void OnPassDone() override;

 private:
  void Entrance();
};

}  // namespace rp
