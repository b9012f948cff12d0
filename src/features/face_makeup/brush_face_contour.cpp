/*
 * Starts the contour brush without waiting for a pick: Initialize sets the colour, asks for the
 * camera move and chains the wait, fly-in, opening clip and painting pass.
 */
#include "features/face_makeup/brush_face_contour.h"

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/resources.h"

namespace rp {

void BrushFaceContour::Initialize() {
  SetDrag(false);
  dataColor = engine().resources().Load<SO_Color>(
      DataPaths::Color(GameFlowHooks::Of(engine()).story().GetLevelStory(), DataPaths::BrushColor::FaceContour));
  SetStrokeColor(ColorFrom(dataColor.get(), 0), false);
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  FreezeAt(kOpenClip);
  DelaySeconds(kCameraWait, [this] {
    FlyIn([this] { PlayOnce(kOpenClip, [this] { StartPass(); }); });
  });
}

void BrushFaceContour::OnPassDone() {
  // Both messages go out from the fly-out's callback, the brush's own before the one that ends the
  // action.
  FlyOut([kind = _typeAction] {
    RxManager::DoneBrush().Publish(kind);
    RxManager::DoneActionMakeUp().Publish(true);
  });
}

}  // namespace rp
