#include "core/character/model.h"

#include "core/character/camera_handle.h"
#include "core/events/rx_manager.h"
#include "engine/scene.h"

namespace rp {

void Model::Awake() {
  if (GameObject* root = container.get()) root->transform().SetPosition({0, CameraHandle::LimitUnderY(), 0});
  RxManager::DestroyToolMakeUp().Subscribe(*this, [this](const bool&) {
    // The end screen may already have taken the figure away.
    if (!gameObject().destroyRequested()) gameObject().scene().Destroy(&gameObject());
  });
}

}  // namespace rp
