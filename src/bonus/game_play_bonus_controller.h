#pragma once
// GamePlayBonusController: the turns of a bonus challenge. Each turn offers the options of
// one kind (in the order of OrderTypeAction) on the tray's buttons under a timer; a tap
// picks an option (the doll wears it at once, and it is recorded for the score) and its
// apply button ends the turn, as does the timer. The tray slides out and back in between
// turns; after the last one the fade leads to the score stage (doneGameplay).
#include <functional>
#include <memory>
#include <vector>

#include "core/data/data_option_char.h"
#include "core/data/type_of_action.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class CanvasGroup;
class OptionModeBonus;
class ProgressTime;
class RectTransform;
class SO_QualityTableBonus;
class SparkleController;

class GamePlayBonusController : public Component {
 public:
  static constexpr float kTrayGrow = 0.5f;     // seconds the tray takes to grow at the first turn
  static constexpr float kTraySlide = 0.3f;    // seconds of each slide between turns
  static constexpr float kTrayDrop = 600;      // how far the tray slides out
  static constexpr float kDelayEnd = 1.0f;     // seconds from the last turn to the fade

  Ref<RectTransform> container;                // the tray
  std::vector<Ref<OptionModeBonus>> Options;
  Ref<ProgressTime> progressTime;
  Ref<CanvasGroup> _groupOption;
  Ref<SparkleController> sparkleController;
  std::vector<std::shared_ptr<SO_DataBonus>> ListDataBonus;  // per bonus level index
  // The quality bands of each bonus level's doll, per bonus level index.
  std::vector<std::shared_ptr<SO_QualityTableBonus>> ListQualityBonus;
  std::vector<TypeOfAction> OrderTypeAction;   // the kind of each turn
  OptionsByKind dataBonus;
  int curTurn = 0;
  Ref<OptionModeBonus> curOption;
  std::function<void()> doneGameplay;
  float posYDefault = 0;

  void Awake() override;

  // Starts the challenge's first turn.
  void FirstTurn();
  // Ends the turn: the next one, or the end of the turns.
  void StartTurn();
  // The number of turns of this challenge.
  int TurnCount() const { return int(dataBonus.size()); }

 private:
  void FillOptions(TypeOfAction _kind);
  void Pick(OptionModeBonus& _option);
  void Apply();
  void OpenTray();
  // Slides the tray to the anchored height `_y`, then `_done`.
  void SlideTray(float _y, std::function<void()> _done);
  void SetTrayInteractable(bool _on);
};

}  // namespace rp
