#pragma once
// PointPanel: the score stage. The player's doll and the opponent's stand side by side,
// each side's emotes show, each side's likes count up, and then the sides slide away to the
// result screen.
#include <functional>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class CanvasGroup;
class CharacterBonusLevel;
class EmojiController;
class GameObject;
class RectTransform;
class UiImage;

class PointPanel : public Component {
 public:
  static constexpr float kDelayEmotes = 1.0f;
  static constexpr float kDelayResult = 1.0f;
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kSideOffset = 2000;

  Ref<CanvasGroup> _group;
  Ref<CharacterBonusLevel> character, bot;
  Ref<EmojiController> emojiCharacter, emojiBot;
  Ref<UiImage> avatarBot;
  Ref<RectTransform> parentUser, parentBot;
  Ref<GameObject> posUser, posBot;
  Ref<RectTransform> holderUser, holderBot;
  std::function<void()> donePointPanel, doneAnim;

  // Opens the stage and runs it.
  void Show();
  void ResetStage();
};

// A new doll of the current bonus challenge under `_holder`, as its first child; null
// (logged) when there is none.
CharacterBonusLevel* MakeBonusDoll(RectTransform* _holder);

}  // namespace rp
