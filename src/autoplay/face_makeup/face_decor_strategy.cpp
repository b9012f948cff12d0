#include "autoplay/face_makeup/face_decor_strategy.h"

#include "autoplay/brush_action_strategy.h"

namespace rp {

Routine FaceDecorStrategy::Play(PlayContext& ctx) {
  Routine pick = BrushActionStrategy::TapATile(ctx, "decoration list");
  co_await pick;
}

}  // namespace rp
