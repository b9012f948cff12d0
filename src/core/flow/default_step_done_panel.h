#pragma once
// The step-done panel stand-in used while no panel is on screen: no pictures to load and
// no coins paid, so the level's coin total stays 0.
#include "core/flow/i_step_done_panel.h"

namespace rp {

class DefaultStepDonePanel : public IStepDonePanel {
 public:
  void LoadDataIcon() override { totalMoneyCollectTurn_ = 0; }
  int Total_Money_Collect_Turn() const override { return totalMoneyCollectTurn_; }

 private:
  int totalMoneyCollectTurn_ = 0;
};

}  // namespace rp
