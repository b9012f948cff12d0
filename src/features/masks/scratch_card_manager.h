#pragma once
// ScratchCardManager: prepares the paint surface for each pass. InitNew hands the surface its
// camera, its materials (the layer picture, the brush, the progress cut-off), the brush
// scale and the initial mode, and makes the feature's layer object the surface: the layer's
// sprite renderer shows the painted picture from then on. EndScratch drops the materials
// and clears the surface's is-scratching flag. It sits on the surface's object.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/component.h"
#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "features/masks/scratch_mode.h"

namespace rp {

class Camera;
class EraseProgress;
class GameObject;
class ScratchCard;
class Sprite;

// Which kind of object a paint pass paints. The game paints the features' sprite layers;
// the mesh and UI-image kinds are refused.
enum class ScratchRenderType { Mesh = 0, Sprite = 1, Image = 2 };

class ScratchCardManager : public Component {
 public:
  Ref<Camera> MainCamera;                                // empty: the main camera
  ScratchRenderType RenderType = ScratchRenderType::Sprite;
  std::shared_ptr<Sprite> ScratchSurfaceSprite;          // the picture painted, set per pass
  bool ScratchSurfaceSpriteHasAlpha = true;              // measure with the alpha cut-off
  float MaskProgressCutOffValue = 0.33f;                 // texels less opaque than this do not count
  std::shared_ptr<Sprite> EraseTexture;                  // the brush, set per pass
  Vec2 EraseTextureScale{1, 1};                          // brush pixels to picture pixels
  bool InputEnabled = true;
  int MaskDownscale = 1;                                 // picture pixels per mask texel
  Ref<ScratchCard> Card;                                 // the surface
  ScratchMode Mode = ScratchMode::Erase;                 // the surface's mode until the pass sets its own
  Ref<EraseProgress> Progress;                           // the meter
  Ref<GameObject> SpriteCard;                            // the layer object painted, set per pass

  // Readies the surface for a pass. False, with the reason logged ("ScratchCard is null!"
  // when there is no surface), when the pass cannot paint.
  bool InitNew();
  // Prints with `texture` from now on, in the live pass too.
  void SetEraseTexture(std::shared_ptr<Sprite> texture);
  // Gives the surface a new, cleared mask.
  void ResetScratchCard();
  // Drops the surface's materials.
  void ClearMaterial();
  // Ends the pass: materials dropped, the surface's is-scratching flag cleared.
  void EndScratch();
};

}  // namespace rp

// Templates may name the kind ("Sprite") as well as give its number.
template <>
struct rp::EnumNames<rp::ScratchRenderType> {
  static std::optional<rp::ScratchRenderType> FromName(std::string_view name) {
    if (name == "Mesh") return rp::ScratchRenderType::Mesh;
    if (name == "Sprite") return rp::ScratchRenderType::Sprite;
    if (name == "Image") return rp::ScratchRenderType::Image;
    return std::nullopt;
  }
  static std::optional<rp::ScratchRenderType> FromInt(int value) {
    if (value < 0 || value > 2) return std::nullopt;
    return rp::ScratchRenderType(value);
  }
};
