/*
 * Maps four hair kinds to their strategies. The hairstyle list needs a factory lambda because its
 * strategy takes the kind as a constructor argument, whereas the other three are added by type
 * alone.
 */
#include "autoplay/hair/hair_play.h"

#include <memory>

#include "autoplay/accessories/accessory_picks_strategy.h"
#include "autoplay/hair/hair_scissors_strategy.h"
#include "autoplay/hair/scissors_strategy.h"
#include "autoplay/hair/tape_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddHairPlay(StrategyTable& table) {
  table.Add<ScissorsStrategy>(TypeOfAction::Scissors);
  table.Add<HairScissorsStrategy>(TypeOfAction::ScissorHairBeard);
  table.Add<TapeStrategy>(TypeOfAction::Tape);
  table.Add(TypeOfAction::Hair, [] { return std::make_unique<AccessoryPicksStrategy>(TypeOfAction::Hair); });
}

}  // namespace rp
