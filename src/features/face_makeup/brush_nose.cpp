/*
 * Plays one nose brush, with brushNext deciding both ends of its run: when set, the brush waits
 * for the camera and later has its successor spawned; at None it flies in at once and closes the
 * action.
 */
#include "features/face_makeup/brush_nose.h"

#include "core/events/rx_manager.h"
#include "core/tools/tool_box_manager.h"

namespace rp {

void BrushNose::Initialize() {
  SetDrag(false);
  if (brushNext == TypeOfAction::None) {
    // The second brush of a pair: the face is framed already.
    FlyIn([this] { StartPass(); });
    return;
  }
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] { FlyIn([this] { StartPass(); }); });
}

void BrushNose::OnPassDone() {
  FlyOut([kind = _typeAction, next = brushNext] {
    RxManager::DoneBrush().Publish(kind);
    if (next == TypeOfAction::None) {
      RxManager::DoneActionMakeUp().Publish(true);
      return;
    }
    if (ToolBoxManager* box = ToolBoxManager::Instance()) box->Spawn(next);
  });
}

}  // namespace rp
