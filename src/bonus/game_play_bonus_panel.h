#pragma once
// GamePlayBonusPanel: the stage where the doll is dressed. It makes a new doll of the
// current bonus challenge each time the bonus screen comes up, shows the challenge's
// background, theme icon and theme text, plays the theme intro (the icon swells in the
// middle, then settles at the top) and then hands over to the turns.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class CanvasGroup;
class CharacterBonusLevel;
class GamePlayBonusController;
class GameObject;
class RectTransform;
class Sprite;
class Text;
class UiImage;

class GamePlayBonusPanel : public Component {
 public:
  static constexpr float kIconSwell = 1.2f;
  static constexpr float kIconSwellTime = 1.0f;
  static constexpr float kIconHold = 0.5f;
  static constexpr float kIconSettleTime = 1.0f;

  Ref<UiImage> iconTheme;
  Ref<Text> textTheme;
  Ref<RectTransform> holderCharacter;  // where the doll is made
  Ref<RectTransform> view;             // its height places the doll
  Ref<UiImage> bg;
  std::vector<std::shared_ptr<Sprite>> ListSpriteBG, ListSpriteIcon;  // per bonus level index
  std::vector<std::string> ListstringText;                            // per bonus level index: text keys
  Ref<GamePlayBonusController> gamePlayController;
  Ref<CanvasGroup> _group;
  std::function<void()> doneGameplay;
  Ref<CharacterBonusLevel> curCharacter;

  void OnEnable() override;
  // The theme intro, then the first turn.
  void AnimIconTheme();
  void ResetStage();

 private:
  void MakeDoll();
};

}  // namespace rp
