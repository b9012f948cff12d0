/*
 * Fills the given registry with the family's components through the scratch and mask-overlay
 * registration functions.
 */
#include "features/masks/masks_family.h"

#include "features/masks/register_mask_overlay_components.h"
#include "features/masks/register_scratch_components.h"

namespace rp {

void MasksFamily::RegisterComponents(ComponentRegistry& registry) const {
  RegisterScratchComponents(registry);
  RegisterMaskOverlayComponents(registry);
}

}  // namespace rp
