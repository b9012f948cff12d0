#pragma once
// HomePanel: the home screen over the salon. Start plays the next story level (the one
// after the newest finished): under the fade, a level never begun (or finished before)
// plays its story first, a level left part-way resumes where it was. Past the last level it
// says "See you soon" and opens the story list. The story, album and salon buttons open
// their screens, and stay hidden in a game without them. The controls slide in one frame
// after the screen appears; the first time the screen is left, "NOT_FT_HOME" is written,
// and until then every button also reports the first-time event.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class AnimUI;
class Button;
class GameObject;
class Text;
class UiImage;

class HomePanel : public Component {
 public:
  static constexpr const char* kKeyNotFirstTimeHome = "NOT_FT_HOME";
  static constexpr float kDelayHideForDecor = 0.5f;  // seconds before home goes behind the salon

  Ref<Button> buttonStory, buttonDecor, buttonAlbum, buttonStart, buttonSetting;
  Ref<Text> textLevel;                // "Level N"
  std::vector<Ref<AnimUI>> animsUI;   // the controls that slide in
  Ref<UiImage> iconUpgradeDecor;      // the badge of an affordable salon upgrade

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // What the buttons do.
  void OnClickStart();
  void OnClickStory();
  void OnClickAlbum();
  void OnClickDecor();
  void OnClickSetting();

  // The label "Level N" for the next level to play (rebuilt when the language changes).
  void RefreshTextLevel();

 private:
  // The button analytics: "FT_Home_Click" until the home screen has been left once, and
  // "UI_Click" always, with the button's word.
  void LogClick(const std::string& _word);
  // Shows the buttons whose screens the game has.
  void ShowAvailableButtons();
};

}  // namespace rp
