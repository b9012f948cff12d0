#include "features/face_makeup/center_face.h"

#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "engine/ref.h"

namespace rp {

void CenterFace::Awake() {
  Ref<CenterFace> self(this);
  // A face taken off screen within the frame has no centre to tell.
  DelayUtils::DelayOneFrame([self] {
    if (!self || self->destroyRequested()) return;
    const Vec3 p = self->transform().position();
    RxManager::CenterFaceData().Publish({p.x, p.y});
  });
}

}  // namespace rp
