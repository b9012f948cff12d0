/*
 * Two messages work in turn: the first places the page and the second reveals it. Both overrides
 * run MaskUI's own step before adding theirs.
 */
#include "features/masks/acne_peek_mask_ui.h"

#include "core/events/rx_manager.h"

namespace rp {

void AcnePeekMaskUI::Awake() {
  MaskUI::Awake();
  RxChannels& rx = RxManager::Channels(engine());
  rx.NewAcnePeekMask.Subscribe(*this, [this](const Vec3& worldPoint) { ShowAt(worldPoint); });
  rx.DoneBrush.Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::BrushAcnePeek) AciveMask();
  });
}

void AcnePeekMaskUI::CurlSkinMaskDone() {
  MaskUI::CurlSkinMaskDone();
  RxManager::Channels(engine()).DoneActionMakeUp.Publish(true);
}

}  // namespace rp
