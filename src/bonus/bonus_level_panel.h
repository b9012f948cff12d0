#pragma once
// BonusLevelPanel: the bonus challenge screen, after every second finished makeover while
// bonus dolls remain. Its stages follow one another, each drawn over the ones before: the
// challenge card, the opponent search, the theme intro and the turns, the score stage and
// the result screen. The music is the bonus level's own. When the screen goes, every stage
// hides and resets.
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class ChallengerPanel;
class GamePlayBonusPanel;
class PointPanel;
class RandomBotPanel;
class ResultPanel;

class BonusLevelPanel : public Component {
 public:
  Ref<ChallengerPanel> challengerPanel;
  Ref<RandomBotPanel> randomBotPanel;
  Ref<GamePlayBonusPanel> gamePlayBonusPanel;
  Ref<PointPanel> pointPanel;
  Ref<ResultPanel> resultPanel;

  void Awake() override;
  void OnDisable() override;

  // Starts a challenge: the screen, its music and the challenge card.
  void StartBonusLevel();
};

}  // namespace rp
