/*
 * One message both places and reveals the page; the kind filter comes first, so overlays of
 * different kinds can share the channel.
 */
#include "features/masks/bandage_ui.h"

#include "core/events/rx_manager.h"

namespace rp {

void BandageUI::Awake() {
  MaskUI::Awake();
  RxManager::Channels(engine()).NewBandageMask.Subscribe(*this, [this](const DataBandage& data) {
    if (data.typeBandage != typeBandage) return;
    ShowAt(data.position);
    AciveMask();
  });
}

void BandageUI::CurlSkinMaskDone() {
  MaskUI::CurlSkinMaskDone();
  RxManager::Channels(engine()).DoneActionMakeUp.Publish(true);
}

}  // namespace rp
