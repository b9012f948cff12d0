#pragma once
// DoneStepPanel: the card that rises after every step but the last. It shows the level's
// progress pictures before and after the step, a bar of the level's progress and the coins
// the step pays; Collect credits them, lowers the card and starts the next step. The panel
// serves the sequencer as its IStepDonePanel (installed when the panel is created, removed
// when it is destroyed), so the level's coin total lives here.
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class Button;
class CanvasGroup;
class IStepDonePanel;
class ParticleEmitter;
class RectTransform;
class SO_ProgressIcon;
class Sprite;
class Text;
class UiImage;

class DoneStepPanel : public Component {
 public:
  // Game seconds of the card's rise and fall, and between Collect and the fall.
  static constexpr float kBoardMoveDuration = 0.5f;
  static constexpr float kDelayHideAfterCollect = 1.25f;

  Ref<RectTransform> board;         // the sliding card
  Ref<Button> buttonCollect;
  Ref<CanvasGroup> group;           // the panel's visibility and interactivity
  Ref<UiImage> iconStart;           // progress picture before this step
  Ref<UiImage> iconEnd;             // progress picture after this step
  Ref<UiImage> barFill;             // the progress bar (a filled image)
  Ref<ParticleEmitter> confeti;     // the celebration
  Ref<Text> moneyCollect;           // the collect label, "Collect N"
  std::shared_ptr<SO_ProgressIcon> dataIcon;  // the level's progress pictures
  float heightBoard = 0;            // card height - 50, measured when created
  int valueMoneyCollect = 0;        // coins offered for this step
  int Total_Money_Collect_Turn = 0; // coins collected in this level's step panels

  // A level starts: loads its progress pictures and zeroes the coin total.
  void LoadDataIcon();
  // Coins for a base amount raised by the salon's decoration percentage, truncated.
  static int CalcValueMoneyCollect(int _base, int _percentDecor);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Rises with the step's pictures, bar and coins (on DoneStepMakeUp).
  void Show();
  // Credits the coins, then lowers the card after a pause.
  void Collect();
  // Lowers the card; once down, the next step's first action starts.
  void HidePanel();
  void SetVisible(bool on);
  void SlideBoard(float y, std::function<void()> done);
  // Picture `index` of the level's progress pictures; null (logged) when there is none.
  std::shared_ptr<Sprite> Picture(int index) const;

  std::shared_ptr<IStepDonePanel> link_;  // what the sequencer holds
};

}  // namespace rp
