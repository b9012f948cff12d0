#pragma once
// GlassesStrategy: takes the glasses off as a person would. Once their hint shows the
// player lands a finger below the glasses and strokes upwards, one finger step a frame,
// until they fly off; the finger then lifts.
#include "autoplay/action_strategy.h"

namespace rp {

class GlassesStrategy : public ActionStrategy {
 public:
  // Where the stroke starts and how far it goes, as shares of the screen height.
  static constexpr float kStartBelow = 0.12f;
  static constexpr float kStroke = 0.35f;

  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
