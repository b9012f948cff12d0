#pragma once
// ResultPanel: the end of a bonus challenge: both scores in likes, the winner's doll and the
// loser's (a tie goes to the player), and the coins: Collect pays them, the video button
// (in a game with rewarded videos) pays twice as much. While a video is asked for, neither
// button takes a tap, so one reward never pays twice. Then a loading transition leads home.
#include <memory>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class Button;
class CanvasGroup;
class CharacterBonusLevel;
class GameObject;
class RectTransform;
class Text;
class UiImage;

class ResultPanel : public Component {
 public:
  static constexpr float kDelaySound = 0.5f;
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kDelayWin = 0.5f + 0.15f;
  static constexpr float kWinGrow = 0.5f;
  static constexpr float kLoserMark = 1.4f;
  static constexpr float kDelayLoser = 0.5f;
  static constexpr float kLoserSettle = 0.25f;
  static constexpr float kButtonsGrow = 0.5f;
  static constexpr float kDelayLeave = 2.0f;
  static constexpr float kScoreUserX = -550, kScoreBotX = 500;

  Ref<GameObject> bgWin, bgLose, frameWin, frameLose, blinkWinEffect;
  Ref<RectTransform> loser, frameScoreUser, frameScoreBot;
  Ref<Text> textLikeUser, textLikeBot, nameBot, textMoney;
  Ref<UiImage> avatarBot;
  Ref<Button> btnCollect, btnReward;
  Ref<RectTransform> holderUserWin, holderUserLose;
  Ref<CharacterBonusLevel> userWin, userLose;
  Ref<CanvasGroup> _group;
  int valueMoneyCollect = 0;

  void Awake() override;
  // The scores, the winner, the dolls and the coins offered.
  void SetData();
  // Counts the challenge as played and brings the screen in.
  void Show();
  void ResetStage();

 private:
  void Collect();
  void ClaimReward();
  // Pays `_coins` from `_from`, then leaves after kDelayLeave.
  void Pay(int _coins, Button* _from);
  void Leave();
  void SetButtonsInteractable(bool _on);
};

}  // namespace rp
