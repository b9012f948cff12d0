#pragma once
// BrushMoiture: the moisturiser brush, brought out by the cream box (a BoxMask). Called to
// the box it goes to the pick-up point and takes its load: the cream on its tip fades in
// while it wiggles in the jar. Then the box leaves, the brush flies in and announces itself
// (the moisturiser dots show their hints) and its drag comes on a moment later. Dragged onto
// a dot not dabbed yet, it settles on it, rubs it (a short wiggle) and dabs it. After
// countCream dots it flies out and the tool box brings the hands (`nextTool`).
#include <functional>
#include <vector>

#include "core/character/feature_ref.h"
#include "core/tools/i_move_to_box.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/ref.h"
#include "features/cleansing/i_cleansing_features.h"

namespace rp {

class SpriteRenderer;

class BrushMoiture : public ToolMakeUp, public IMoveToBox, public ISpawn {
 public:
  static constexpr float kToBoxTime = 0.5f;   // seconds to the pick-up point
  static constexpr float kLoadTime = 1.0f;    // seconds of the load's fade-in (the wiggle)
  static constexpr float kSettleTime = 0.25f; // seconds onto a dot
  static constexpr float kRubTime = 0.25f;    // seconds of each half of the rub
  static constexpr float kRubWidth = 0.075f;  // world units of the rub
  static constexpr float kWiggle = 0.1f;      // world units of the wiggle in the jar

  std::vector<FeatureRef<IPosMoiture>> ListPosMoiture;  // dots dabbed so far
  int countCream = 3;                                   // dots to dab
  TypeOfAction nextTool = TypeOfAction::HandMoiture;    // the tool that follows
  Ref<SpriteRenderer> creamBrush;                       // the cream on the tip, transparent at first

  // Asks for the face framing, the drag off.
  void Initialize() override;
  void MoveToBox(Vec3 posMove, std::function<void()> doneMoveToBox) override;
  // Counts a dot not dabbed yet.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Settles on the dot and rubs it; `callBack` dabs it.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

 protected:
  void AwakeTool() override;

 private:
  void TakeLoad(std::function<void()> doneMoveToBox);
  void Arrive();
  void AfterDab();

  bool arrived_ = false;
};

}  // namespace rp
