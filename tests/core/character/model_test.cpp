/*
 * Checks that a model places its container on the bottom edge of the camera view when it wakes,
 * and that it removes itself and stops listening once the tools are told to go.
 */
#include "core/character/model.h"

#include <gtest/gtest.h>

#include "core/character/camera_handle.h"
#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/scene.h"

namespace rp {
namespace {

TEST(Model, StandsOnTheBottomEdgeAndGoesWithTheTools) {
  Engine engine;
  CameraHandle::Statics& view = CameraHandle::StaticsOf(engine);
  view.limitY = 5;
  view.posCamera = {0, 1};
  Scene& scene = engine.scene();
  // The container must be set before EndBatch wakes the model, which then moves it.
  scene.BeginBatch();
  GameObject* go = scene.CreateObject("Model_1");
  GameObject* container = scene.CreateObject("Container", &go->transform());
  go->AddComponent<Model>()->container = container;
  scene.EndBatch();
  // The camera's y of 1 less the half height of 5.
  EXPECT_FLOAT_EQ(container->transform().position().y, -4);

  Ref<GameObject> model(go);
  RxManager::DestroyToolMakeUp().Publish(true);
  RxManager::DestroyToolMakeUp().Publish(true);  // asked twice in one frame: still one removal
  engine.Tick(0.016f);
  EXPECT_FALSE(model);
  RxManager::DestroyToolMakeUp().Publish(true);  // gone: nothing left listening
  EXPECT_EQ(RxManager::DestroyToolMakeUp().listenerCount(), 0u);
}

}  // namespace
}  // namespace rp
