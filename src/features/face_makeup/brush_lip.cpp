/*
 * Drives the lipstick through repeated painting passes on a single pick. The pick sets the colour
 * and starts the wait, fly-in and opening clip; each finished pass comes back to OnPassDone, which
 * starts another or flies the lipstick out.
 */
#include "features/face_makeup/brush_lip.h"

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "features/face_makeup/lip.h"

namespace rp {

void BrushLip::AwakeTool() {
  dataColor = engine().resources().Load<SO_Color>(
      DataPaths::Color(GameFlowHooks::Of(engine()).story().GetLevelStory(), DataPaths::BrushColor::Lip));
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() != _typeAction) return;
    RxManager::ViewCameraByTypeTool().Publish(_typeAction);
    SetStrokeColor(ColorFrom(dataColor.get(), pick.GetId()), false);
    DelaySeconds(kCameraWait, [this] {
      FlyIn([this] { PlayOnce(kOpenClip, [this] { StartPass(); }); });
    });
  });
}

void BrushLip::Initialize() {
  SetDrag(false);
  FreezeAt(kOpenClip);
}

void BrushLip::OnPassDone() {
  RxManager::DoneBrush().Publish(_typeAction);
  // The count is kept by the lips, not here: at 1 the test 1 >= 2 fails and a second pass starts,
  // at 2 the lipstick leaves.
  if (Lip::cntComplete(engine()) >= kLips) {
    FlyOut([kind = _typeAction] { RxManager::ActiveOptionFinal().Publish(kind); });
    return;
  }
  // The lower lip, right away: the face is framed and the lipstick open.
  StartPass();
}

}  // namespace rp
