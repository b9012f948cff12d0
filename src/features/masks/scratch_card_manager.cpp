/*
 * Checks what a paint pass needs, wires it into the ScratchCard and drops it again at the end.
 * InitNew reads the picture, brush and layer object from fields the caller fills beforehand, and
 * it touches the materials and the layer only once its checks have passed, so a refused pass
 * leaves the layer as it was. The remaining methods forward to the card and skip that step when
 * there is none.
 */
#include "features/masks/scratch_card_manager.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/erase_progress.h"
#include "features/masks/scratch_card.h"

namespace rp {

bool ScratchCardManager::InitNew() {
  ScratchCard* card = Card.get();
  if (!card) {
    Log().error("ScratchCard is null!");
    return false;
  }
  const std::string& name = gameObject().name();
  // A camera the card already holds is kept, even if MainCamera has changed since. A missing one
  // is logged but does not refuse the pass.
  if (!card->camera) {
    card->camera = MainCamera ? MainCamera.get() : Camera::main(engine());
    if (!card->camera) Log().error("ScratchCardManager on \"{}\": no main camera; the brush cannot reach the surface", name);
  }
  if (RenderType != ScratchRenderType::Sprite) {
    Log().error("ScratchCardManager on \"{}\": RenderType {} cannot be painted; the surface is a sprite layer (1)", name,
                int(RenderType));
    return false;
  }
  if (!ScratchSurfaceSprite || !EraseTexture) {
    Log().error("ScratchCardManager on \"{}\": no {} for the paint pass", name,
                ScratchSurfaceSprite ? "brush (EraseTexture)" : "picture to paint (ScratchSurfaceSprite)");
    return false;
  }
  GameObject* target = SpriteCard.get();
  SpriteRenderer* renderer = target ? target->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
  if (!renderer) {
    Log().error("ScratchCardManager on \"{}\": {}", name,
                target ? "the layer object \"" + target->name() + "\" has no SpriteRenderer" : std::string("no layer object to paint (SpriteCard)"));
    return false;
  }

  // Every pass paints with its own picture, brush and cut-off, even one that replaces a
  // pass that never ended; the picture's material is kept when the picture is the same.
  card->maskDownscale = MaskDownscale;
  card->SetSurfaceMaterial(ScratchSurfaceSprite);
  card->brushScale = EraseTextureScale;
  card->SetBrushMaterial(EraseTexture);
  // This is the manager's own Mode; ScratchCardCustom sets the mode of the pass later, after its
  // set-up delay.
  card->SetMode(Mode);
  card->InputEnabled = InputEnabled;
  // A cut-off of 0 leaves no texel below it, so a picture flagged as having no alpha is measured
  // whole.
  card->SetProgressMaterial(ScratchSurfaceSpriteHasAlpha ? MaskProgressCutOffValue : 0.0f);

  target->SetActive(true);
  // Needed because an earlier Erase pass ends with this renderer switched off.
  renderer->SetEnabled(true);
  renderer->sprite = card->surfaceSprite();
  card->surface = renderer;
  if (EraseProgress* meter = Progress.get()) {
    card->progress = meter;
    if (!meter->Card) meter->Card = card;
  }
  return true;
}

void ScratchCardManager::SetEraseTexture(std::shared_ptr<Sprite> texture) {
  EraseTexture = texture;
  // The field serves the next InitNew; only a card that already has a brush material is changed
  // now.
  if (ScratchCard* card = Card.get(); card && card->hasBrushMaterial()) card->SetBrushMaterial(std::move(texture));
}

void ScratchCardManager::ResetScratchCard() {
  if (ScratchCard* card = Card.get()) card->ResetMask();
}

void ScratchCardManager::ClearMaterial() {
  if (ScratchCard* card = Card.get()) card->ClearMaterials();
}

void ScratchCardManager::EndScratch() {
  ClearMaterial();
  if (ScratchCard* card = Card.get()) card->isScratching = false;
}

}  // namespace rp
