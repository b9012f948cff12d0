#pragma once
// QuitPanel: "leave this level?" over the makeover screen (its home button). Exit and cancel
// close it. Quit counts a fail of the level: the publisher's ad record ("quitMakeUp"), the
// level-fail event with how often a level was quit at this analytics level counter (kept
// under "COUNT_FAIL_LEVEL_X" + counter, 1 the first time), and the count raised by one;
// then, under the loading curtain, the home screen and the salon come back, the makeover
// screen and the plea go and every tool on screen is removed. The level's saved progress
// stays, so it resumes where it was left.
#include <string>

#include "engine/ref.h"
#include "ui/screens/popup.h"

namespace rp {

class Button;
class Engine;

class QuitPanel : public Popup {
 public:
  static constexpr const char* COUNT_FAIL_LEVEL_X = "COUNT_FAIL_LEVEL_X";

  Ref<Button> buttonExit, buttonCancel, buttonQuit;

  // The stored fail count of analytics level `_level` (1 when it was never quit).
  static int CountFail(Engine& engine, int _level);

  void Awake() override;
  void OnEnable() override;
  void Quit();
};

}  // namespace rp
