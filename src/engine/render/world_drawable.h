#pragma once
// Something the world pass draws through the main camera (sprites, particles), placed in
// draw order by sorting layer, then sorting order, then creation order. Components derive
// from Component and this; the renderer finds them in the scene every drawn frame.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/enum_names.h"

#include "engine/render/sorting_layers.h"

namespace rp {

class OcclusionGrid;
class TextureCache;
class WorldPass;

// How a drawable meets the sprite masks whose range covers it.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace rp

// Templates may name the interaction ("VisibleInsideMask") as well as give its number.
template <>
struct rp::EnumNames<rp::MaskInteraction> {
  static std::optional<rp::MaskInteraction> FromName(std::string_view name) {
    if (name == "None") return rp::MaskInteraction::None;
    if (name == "VisibleInsideMask") return rp::MaskInteraction::VisibleInsideMask;
    if (name == "VisibleOutsideMask") return rp::MaskInteraction::VisibleOutsideMask;
    return std::nullopt;
  }
  static std::optional<rp::MaskInteraction> FromInt(int value) {
    if (value < 0 || value > 2) return std::nullopt;
    return rp::MaskInteraction(value);
  }
};

namespace rp {

// Place in the world's draw order: layer index first, then the order within the layer.
struct SortKey {
  int layer = SortingLayers::kDefault;
  int order = 0;
  constexpr auto operator<=>(const SortKey&) const = default;
};

class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;

  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;

  // Sets the layer by name; an unknown name is logged and the layer stays "Default".
  // Returns false for an unknown name.
  bool SetSortingLayer(const std::string& name);
  const char* sortingLayerName() const { return SortingLayers::NameOf(layer_); }
  int sortingLayerIndex() const { return layer_; }
  SortKey sortKey() const { return {layer_, sortingOrder}; }

  // Draws into the pass's current target; called only while active and enabled.
  virtual void DrawWorld(WorldPass& pass) = 0;
  // True when what this draws covers the pass's whole output with fully opaque pixels, so
  // that nothing drawn before it could be seen (the renderer then skips all of that).
  virtual bool HidesOutput(const WorldPass&) const { return false; }
  // Called front to back before a frame is drawn: sets `hidden` to which of its regions
  // (as the pass draws them) the grid already hides, then adds its own opaque parts to the
  // grid. The default takes no part: it is drawn whole and hides nothing.
  virtual void Occlude(const WorldPass&, OcclusionGrid&, std::vector<uint8_t>& hidden) const { hidden.clear(); }
  // Called instead of DrawWorld when the renderer skips this one because a picture in front
  // hides it: keeps its textures, since it is still on screen.
  virtual void KeepTextures(TextureCache&) const {}

 private:
  int layer_ = SortingLayers::kDefault;
};

}  // namespace rp
