/*
 * The two overlays hear the same messages and sort them by isRight: the patch counter decides
 * whose page opens, and the pick's matching side supplies its pictures. Peeling reports DoneBrush,
 * not the end of the action, since it finishes one eye only.
 */
#include "features/masks/eye_mask_ui.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "features/masks/dark_circle_counter.h"

namespace rp {

void EyeMaskUI::Awake() {
  MaskUI::Awake();
  RxChannels& rx = RxManager::Channels(engine());
  rx.NewEyeMask.Subscribe(*this, [this](const Vec3& worldPoint) {
    // With the counter at 1 only the right overlay goes on; at 2 only the left one does.
    if (DarkCircleCounter::Of(engine()).cntComplete != (isRight ? 1 : 2)) return;
    ShowAt(worldPoint);
    AciveMask();
  });
  rx.ChooseOption.Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == TypeOfAction::EyeMask) TakePickPictures(pick);
  });
}

void EyeMaskUI::TakePickPictures(const DataPick& pick) {
  const DataOption& side = isRight ? pick._dataRight : pick._dataLeft;
  // Three entries are needed because indices 1 and 2 are read; picture 0 is not used here.
  if (side.ListSprite.size() < 3) {
    Log().error("eye-patch overlay \"{}\": pick {} has {} {}-side pictures, the peel needs pictures 1 and 2; keeping the "
                "overlay's own",
                gameObject().name(), pick.GetId(), side.ListSprite.size(), isRight ? "right" : "left");
    return;
  }
  // A picture that failed to load has been reported where it was read; keep the old one.
  if (side.ListSprite[1]) maskAfter = side.ListSprite[1];
  if (side.ListSprite[2]) maskAfterBack = side.ListSprite[2];
}

void EyeMaskUI::CurlSkinMaskDone() {
  MaskUI::CurlSkinMaskDone();
  RxManager::Channels(engine()).DoneBrush.Publish(TypeOfAction::EyeMask);
}

}  // namespace rp
