/*
 * Plays the moisturising in two stages over the same PosMoiture spots: the brush serves each one
 * that asks, then the hands rub across their middle.
 */
#include "autoplay/cleansing/moiture_strategy.h"

#include "autoplay/cream_spots.h"
#include "autoplay/play_context.h"
#include "engine/render/screenshots.h"
#include "features/cleansing/brush_moiture.h"
#include "features/cleansing/hand_moiture.h"
#include "features/cleansing/pos_moiture.h"

namespace rp {

Routine MoitureStrategy::Play(PlayContext& ctx) {
  using Dots = CreamSpots<PosMoiture>;
  Routine dots = Dots::Serve<BrushMoiture>(ctx, "moisturiser dot");
  co_await dots;
  // Taken between the stages, before the rubbing starts.
  Screenshots::Take(ctx.engine(), "during_Moiture");
  Routine rub = Dots::RubIn<HandMoiture>(ctx, "the moisturiser", "during_HandMoiture");
  co_await rub;
}

}  // namespace rp
