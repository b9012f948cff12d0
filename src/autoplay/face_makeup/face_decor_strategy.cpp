/*
 * Plays by a single direct pick and finishes without waiting for a confirming button.
 */
#include "autoplay/face_makeup/face_decor_strategy.h"

#include "autoplay/option_play.h"

namespace rp {

Routine FaceDecorStrategy::Play(PlayContext& ctx) {
  Routine pick = OptionPlay::PickDirect(ctx, "decoration");
  co_await pick;
}

}  // namespace rp
