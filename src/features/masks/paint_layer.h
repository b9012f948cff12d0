#pragma once
// How a face feature hands one of its layers to the paint surface for the next pass. A
// layer that starts transparent (a brow, lashes, foam to be brushed in) is made opaque white
// a moment later, once the surface has taken it over and keeps it hidden until painted.
#include <functional>

#include "features/masks/scratch_mode.h"

namespace rp {

// Seconds a layer usually stays hidden after it is handed over, while the surface takes it.
inline constexpr float kLayerShowDelay = 0.25f;

class Component;
class SpriteRenderer;

// Names `layer` (its object and picture) to the paint surface for a pass in `mode`.
void PaintLayer(SpriteRenderer& layer, ScratchMode mode);
// As PaintLayer, then makes the layer opaque white `showAfter` seconds from now and runs
// `onShown` (a hint coming up with the layer), unless `owner` or the layer is gone by then.
void PaintLayerShownAfter(Component& owner, SpriteRenderer& layer, ScratchMode mode, float showAfter,
                          std::function<void()> onShown = {});

}  // namespace rp
