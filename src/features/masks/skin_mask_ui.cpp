/*
 * Passes the point from NewSkinMask to the base overlay's ShowAt, and calls AciveMask a delay
 * after the mask brush is done.
 */
#include "features/masks/skin_mask_ui.h"

#include "common/delay_utils.h"
#include "core/events/rx_manager.h"

namespace rp {

void SkinMaskUI::Awake() {
  MaskUI::Awake();
  RxChannels& rx = RxManager::Channels(engine());
  rx.NewSkinMask.Subscribe(*this, [this](const Vec3& worldPoint) { ShowAt(worldPoint); });
  rx.DoneBrush.Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::BrushMask) return;
    // Holds a Ref because the overlay may be gone before the delay ends.
    DelayUtils::DelaySeconds(kDelayShowPage, [self = Ref<SkinMaskUI>(this)] {
      if (self) self->AciveMask();
    });
  });
}

void SkinMaskUI::CurlSkinMaskDone() {
  MaskUI::CurlSkinMaskDone();
  RxManager::Channels(engine()).DoneActionMakeUp.Publish(true);
}

}  // namespace rp
