/*
 * Builds one tween whose lambdas hold the renderer by reference, so the life token must end it
 * with the layer.
 */
#include "features/masks/fade_layer.h"

#include "engine/render/sprite_renderer.h"

namespace rp {

TweenHandle FadeLayer(TweenManager& tweens, SpriteRenderer& layer, float alpha, float duration) {
  return tweens.Value<Color>(
      &layer, [&layer] { return layer.color; }, [&layer](Color c) { layer.color = c; }, Color{1, 1, 1, alpha},
      duration, &layer.lifeToken());
}

}  // namespace rp
