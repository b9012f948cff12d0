#pragma once
// HomeFlow: the home screen's way into a level and back out of it. Play starts the next
// story level (the one after the newest finished, "CURRENT_LEVEL_STORY"): the home screen
// goes, the level becomes the one being played ("LEVELSTORY"), its record is checked for a
// fresh start or a resume, and the makeover screen, the gameplay background and the
// level's character come up; the character restores any saved progress and starts. At the
// end of the makeover it serves the sequencer as its screen flow (installed when created,
// removed when destroyed): the finished face is shown in the end framing and photographed
// ("after_makeover" among the screenshots), then the completed makeover is counted and the
// home screen returns. Past the last story level Play says "See you soon" and does nothing.
#include "engine/component.h"
#include "engine/ref.h"

#include <functional>
#include <memory>

namespace rp {

class Button;
class GameObject;
class IScreenFlow;

class HomeFlow : public Component {
 public:
  static constexpr const char* kKeyCurrentLevelStory = "CURRENT_LEVEL_STORY";
  static constexpr const char* kKeyLevelStory = "LEVELSTORY";
  // Game seconds the finished face stays in the end framing before its photo, and between
  // the photo and the way home.
  static constexpr float kPhotoDelay = 0.75f;
  static constexpr float kHomeDelay = 0.5f;
  // Game seconds after the character appears before the "before_makeover" picture.
  static constexpr float kBeforeShotDelay = 0.25f;

  Ref<Button> buttonStart;        // Play
  Ref<GameObject> homePanel;      // the home screen; this object when left empty
  Ref<GameObject> makeUpScreen;   // the makeover screen (its panel and the step-done panel)

  // Installs the screen flow, wires Play and opens on the home screen.
  void Awake() override;
  // Hands the screen flow back to the stand-in.
  void OnDestroy() override;

  // The next story level to play, 1-based.
  int CUR_LEVEL_STORY() const;
  // What Play does.
  void StartNextLevel();
  // The end of a makeover: the photo of the finished face, then home.
  void ShowPhotoPanel();
  // The completed makeover is counted, the level's character and backgrounds go and the
  // home screen returns.
  void ReturnHome();
  // Shows or hides the makeover screen.
  void ActiveMakeUp(bool _active);

 private:
  GameObject* Home();

  std::shared_ptr<IScreenFlow> link_;  // what the sequencer holds
};

}  // namespace rp
