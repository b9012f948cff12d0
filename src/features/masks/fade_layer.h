#pragma once
// FadeLayer: the fade the face features share (a pimple, a hair, a dark circle, a patch), a
// tween of the layer's colour to white with the given alpha. The tween is keyed by the
// renderer (Kill(renderer) stops it) and dies with it.
#include "engine/tween.h"

namespace rp {

class SpriteRenderer;

// Tweens `layer`'s colour to white at `alpha` over `duration` seconds (default ease).
TweenHandle FadeLayer(TweenManager& tweens, SpriteRenderer& layer, float alpha, float duration);

}  // namespace rp
