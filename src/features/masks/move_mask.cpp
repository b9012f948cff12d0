#include "features/masks/move_mask.h"

#include <algorithm>

#include "core/character/camera_handle.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/tween.h"

namespace rp {

void MoveMask::ResetDrag() {
  isSwiping = false;
  offset = {};
  posMouse = {};
  grabbed_ = false;
}

void MoveMask::PinPhoto() {
  if (GameObject* photo = photoAfter.get()) photo->transform().SetPosition({0, 0, 0});
}

void MoveMask::OnEnable() {
  canMove = false;
  ResetDrag();
  Transform& slider = transform();
  slider.SetPosition({0, 0, 0});
  const float right = CameraHandle::LimitRightX();
  TweenManager& tweens = engine().tweens();
  intro_ = tweens.Sequence(&lifeToken());
  // Tweens step after LateUpdate, so the photo is pinned again after every step.
  intro_.Append(tweens.MoveX(slider, right + kIntroOvershoot, kIntroStepTime))
      .Append(tweens.MoveX(slider, right, kIntroStepTime))
      .AppendCallback([this] { canMove = true; })
      .OnUpdate([this] { PinPhoto(); });
}

void MoveMask::OnDisable() { intro_.Kill(); }

void MoveMask::LateUpdate() {
  PinPhoto();
  if (!canMove) return;
  const Input& input = engine().input();
  if (input.touchCount() == 0) {
    ResetDrag();
    return;
  }
  const Camera* camera = Camera::main(engine());
  if (!camera) return;
  Transform& slider = transform();
  const float right = 2 * CameraHandle::LimitRightX();
  const float x = slider.position().x;
  const Touch touch = input.GetTouch(0);
  if (touch.phase == TouchPhase::Began) {
    // A finger that lands in the frame after the last one lifted never leaves a frame
    // without touches, so a new touch forgets the old one's grab itself.
    ResetDrag();
    touchStartPos = touch.position;
  } else if (touch.phase == TouchPhase::Moved) {
    const float dx = touch.position.x - touchStartPos.x;
    if ((x >= 0 && x <= right) || (x < 0 && dx >= 0) || (x > right && dx < 0)) isSwiping = true;
  }
  const Vec2 world = camera->ScreenToWorldPoint(Vec3{touch.position, 0}).xy();
  if (!grabbed_) {
    posMouse = world;
    offset = slider.position().xy() - posMouse;
    grabbed_ = true;
  }
  if (!isSwiping) return;
  slider.SetPosition({std::clamp(world.x + offset.x, 0.0f, std::max(right, 0.0f)), 0, 0});
  PinPhoto();
}

}  // namespace rp
