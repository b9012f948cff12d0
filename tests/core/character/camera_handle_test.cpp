/*
 * Drives the camera handle through its published events and reads back the camera and the view
 * limits it shares. A request arrives as a zoom type or an action kind, picks one framing from the
 * table, and moves the camera there while scaling its starting size by a ratio. Requests count
 * only after two frames have ended, when the starting size is known; Started() runs those frames.
 * The limits are measured separately, a frame after a jump or at the end of a timed zoom, so they
 * can trail the camera.
 */
#include "core/character/camera_handle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/character/register_character_components.h"
#include "core/events/rx_manager.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/template.h"

namespace rp {
namespace {

constexpr float kDt = 0.25f;
constexpr float kStartSize = 5;
const char* const kFixtures = RP_TESTS_DIR "/fixtures/character";

// The leading 0 is the move time, which makes the framing a jump that is finished as soon as it is
// published. The ratio multiplies the starting size, so 1 leaves the size alone.
ZoomData Jump(TypeOfPos pos, Vec2 offset, float ratio = 1) { return ZoomData{0, pos, ratio, offset}; }

// Every framing jumps to its own point, so the position tells which one was used.
std::shared_ptr<ZoomCameraData> DistinctFramings() {
  auto z = std::make_shared<ZoomCameraData>();
  z->zoomDefault = Jump(TypeOfPos::Default, {10, 0});
  z->zoomDataCenterFace = Jump(TypeOfPos::Default, {20, 0});
  z->zoomDataEyeRight = Jump(TypeOfPos::Default, {30, 0});
  z->zoomDataEyeLeft = Jump(TypeOfPos::Default, {40, 0});
  z->zoomDoneStep = Jump(TypeOfPos::Default, {50, 0});
  z->zoomChooseOption = Jump(TypeOfPos::Default, {60, 0});
  z->zoomOutCenter = Jump(TypeOfPos::Default, {70, 0});
  z->zoomDoneMakeUp = Jump(TypeOfPos::Default, {80, 0});
  return z;
}

struct CameraScene {
  Engine engine;  // 540 x 960: aspect 0.5625
  Camera* camera = nullptr;
  CameraHandle* handle = nullptr;

  explicit CameraScene(std::shared_ptr<ZoomCameraData> zoom = DistinctFramings()) {
    Scene& scene = engine.scene();
    // The batch holds back Awake until EndBatch, so the handle wakes with the position, the size
    // and the table already set.
    scene.BeginBatch();
    GameObject* go = scene.CreateObject("Main Camera");
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<Camera>();
    camera->orthographicSize = kStartSize;
    handle = go->AddComponent<CameraHandle>();
    handle->zoomCameraData = std::move(zoom);
    scene.EndBatch();
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Tick(kDt);
  }
  // The camera has measured its start: two frames have ended.
  CameraScene& Started() {
    Tick(2);
    return *this;
  }
  float x() const { return camera->transform().position().x; }
};

TEST(CameraHandle, FramingsAreIgnoredUntilTheEndOfTwoFrames) {
  CameraScene s;
  RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::Default);
  EXPECT_EQ(s.x(), 0);
  s.Tick();
  RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::Default);
  EXPECT_EQ(s.x(), 0);
  // Zero means not measured yet; the end of the second frame fills in 5.
  EXPECT_EQ(s.handle->sizeCameraDefault, 0);
  s.Tick();
  EXPECT_EQ(s.handle->sizeCameraDefault, kStartSize);
  RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::Default);
  EXPECT_EQ(s.x(), 10);
}

TEST(CameraHandle, AJumpMovesAtOnceAndTheLimitsFollowOneFrameLater) {
  auto zoom = DistinctFramings();
  // With CenterFace the offset is added to the published face point: (2, 3) + (0, 1) puts the
  // camera at (2, 4). The size becomes 5 * 0.5 = 2.5.
  zoom->zoomDataCenterFace = Jump(TypeOfPos::CenterFace, {0, 1}, 0.5f);
  CameraScene s(zoom);
  s.Started();
  EXPECT_FLOAT_EQ(CameraHandle::limitY(), kStartSize);  // measured at creation
  // The face point has to be published before the framing that uses it, because a jump reads it at
  // once.
  RxManager::CenterFaceData().Publish(Vec2{2, 3});
  RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::Center);
  const Vec3 p = s.camera->transform().position();
  EXPECT_FLOAT_EQ(p.x, 2);
  EXPECT_FLOAT_EQ(p.y, 4);
  EXPECT_FLOAT_EQ(p.z, -10);
  EXPECT_FLOAT_EQ(s.camera->orthographicSize, 2.5f);
  // Still the framing before.
  EXPECT_FLOAT_EQ(CameraHandle::limitY(), kStartSize);
  EXPECT_FLOAT_EQ(CameraHandle::posCamera().x, 0);

  // Half the height is now 2.5 and half the width 2.5 * 0.5625 = 1.40625, so around (2, 4) the
  // view spans 0.59375 to 3.40625 across and 1.5 to 6.5 upwards.
  s.Tick();
  EXPECT_FLOAT_EQ(CameraHandle::limitY(), 2.5f);
  EXPECT_FLOAT_EQ(CameraHandle::limitX(), 2.5f * 0.5625f);
  EXPECT_FLOAT_EQ(CameraHandle::LimitLeftX(), 2 - 2.5f * 0.5625f);
  EXPECT_FLOAT_EQ(CameraHandle::LimitRightX(), 2 + 2.5f * 0.5625f);
  EXPECT_FLOAT_EQ(CameraHandle::LimitUpY(), 6.5f);
  EXPECT_FLOAT_EQ(CameraHandle::LimitUnderY(), 1.5f);
  EXPECT_FLOAT_EQ(CameraHandle::PosMoveToEnableTool().x, 2);
  // The tool point lies below the centre by 0.4 of the half height: 4 - 1 = 3.
  EXPECT_FLOAT_EQ(CameraHandle::PosMoveToEnableTool().y, 4 - 0.4f * 2.5f);
}

TEST(CameraHandle, EachActionKindGetsItsFraming) {
  CameraScene s;
  s.Started();
  struct Case {
    TypeOfAction kind;
    float x;
  };
  const float face = 20, eye = 30, option = 60, outCenter = 70;
  const std::vector<Case> cases = {
      {TypeOfAction::Hair, option},          {TypeOfAction::Shirt, option},         {TypeOfAction::HeadAccessory, option},
      {TypeOfAction::Earring, option},       {TypeOfAction::Necklace, option},      {TypeOfAction::FaceDecor, option},
      {TypeOfAction::BrushEyeShadow, eye},   {TypeOfAction::Razor, eye},            {TypeOfAction::BrushEyebrow, eye},
      {TypeOfAction::BrushEyeLiner, eye},    {TypeOfAction::EyeLash, eye},          {TypeOfAction::Tape, outCenter},
      {TypeOfAction::ShaveFoam, outCenter},  {TypeOfAction::RazorBeard, face},      {TypeOfAction::Moiture, face},
      {TypeOfAction::HandMoiture, face},     {TypeOfAction::StickAcne, face},       {TypeOfAction::Mascara, face},
  };
  for (const Case& c : cases) {
    // An eye framing flips the side for the next one, so without this reset every second eye kind
    // would land at 40 instead of 30.
    CameraHandle::SetIsRightEye(1);
    RxManager::ViewCameraByTypeTool().Publish(c.kind);
    EXPECT_EQ(s.x(), c.x) << ToString(c.kind);
  }
}

TEST(CameraHandle, EyeFramingsAlternateWhateverTheToolUntilALevelResetsThem) {
  CameraScene s;
  s.Started();
  const float right = 30, left = 40;
  CameraHandle::SetIsRightEye(1);
  RxManager::ViewCameraByTypeTool().Publish(TypeOfAction::BrushEyeShadow);
  EXPECT_EQ(s.x(), right);
  // The side is shared by the eye tools: a different tool still gets the other eye.
  RxManager::ViewCameraByTypeTool().Publish(TypeOfAction::BrushEyeLiner);
  EXPECT_EQ(s.x(), left);
  RxManager::ViewCameraByTypeTool().Publish(TypeOfAction::Razor);
  EXPECT_EQ(s.x(), right);
  // Three eye framings have flipped the sign from 1 to -1, 1 and -1, so the next one would go to
  // the left eye.
  EXPECT_EQ(CameraHandle::isRightEye(), -1);
  CameraHandle::SetIsRightEye(1);  // a new level
  RxManager::ViewCameraByTypeTool().Publish(TypeOfAction::EyeLash);
  EXPECT_EQ(s.x(), right);
}

TEST(CameraHandle, EachZoomTypeGetsItsFraming) {
  CameraScene s;
  s.Started();
  struct Case {
    TypeZoom zoom;
    float x;
  };
  // The order matters for the last entry: TypeZoom(9) matches no framing, so x must still be the
  // 80 that DoneMakeup left.
  const std::vector<Case> cases = {
      {TypeZoom::DoneStep, 50}, {TypeZoom::Default, 10}, {TypeZoom::Center, 20}, {TypeZoom::DoneMakeup, 80},
      {TypeZoom(9), 80},  // no such framing: the camera stays
  };
  for (const Case& c : cases) {
    RxManager::ViewCameraByTypeZoom().Publish(c.zoom);
    EXPECT_EQ(s.x(), c.x) << int(c.zoom);
  }
}

TEST(CameraHandle, ATimedFramingMovesAndZoomsLinearlyAndMeasuresWhenTheZoomEnds) {
  auto zoom = DistinctFramings();
  // One second is four ticks of 0.25 s. The size runs from 5 to 5 * 0.4 = 2, which makes it 3.5
  // after two ticks.
  zoom->zoomDoneStep = ZoomData{1, TypeOfPos::Default, 0.4f, {4, -2}};
  CameraScene s(zoom);
  s.Started();
  RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::DoneStep);
  s.Tick(2);  // half-way
  EXPECT_NEAR(s.x(), 2, 1e-4);
  EXPECT_NEAR(s.camera->transform().position().y, -1, 1e-4);
  EXPECT_NEAR(s.camera->orthographicSize, (kStartSize + 2) / 2, 1e-4);
  s.Tick();
  // At three quarters the camera already shows less, but the limit stays at 5 until the zoom
  // completes.
  EXPECT_FLOAT_EQ(CameraHandle::limitY(), kStartSize);  // not measured mid-way
  s.Tick();
  EXPECT_FLOAT_EQ(s.camera->orthographicSize, 2);
  EXPECT_FLOAT_EQ(CameraHandle::limitY(), 2);
  EXPECT_FLOAT_EQ(CameraHandle::posCamera().x, 4);
  EXPECT_FLOAT_EQ(CameraHandle::posCamera().y, -2);
}

TEST(CameraHandle, TheLastFramingAskedForWinsOverOneStillMoving) {
  auto zoom = DistinctFramings();
  zoom->zoomDoneStep = ZoomData{1, TypeOfPos::Default, 0.4f, {4, -2}};
  CameraScene s(zoom);
  s.Started();
  RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::DoneStep);
  s.Tick();
  RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::Default);  // a jump to (10, 0), start size
  // Four more ticks outlast the 0.75 s left of the first move; if that were still running, it
  // would end at (4, -2) with size 2.
  s.Tick(4);
  EXPECT_FLOAT_EQ(s.x(), 10);
  EXPECT_FLOAT_EQ(s.camera->transform().position().y, 0);
  EXPECT_FLOAT_EQ(s.camera->orthographicSize, kStartSize);
  EXPECT_FLOAT_EQ(CameraHandle::limitY(), kStartSize);
}

TEST(CameraHandle, TheCameraTemplateLoadsItsFramingTable) {
  EngineConfig config;
  config.resourcesDir = kFixtures;
  Engine engine(config);
  // Templates name their components by type, so the types must be registered before Instantiate
  // can create them.
  RegisterCharacterComponents(engine.Service<ComponentRegistry>());
  GameObject* go = Instantiate(engine, "Camera/MainCamera");
  ASSERT_NE(go, nullptr);
  CameraHandle* handle = go->GetComponent<CameraHandle>();
  ASSERT_NE(handle, nullptr);
  ASSERT_NE(handle->zoomCameraData, nullptr);
  EXPECT_FLOAT_EQ(handle->zoomCameraData->zoomDataEyeLeft.offset.x, -0.8f);
  EXPECT_EQ(handle->cameraMain.get(), go->GetComponent<Camera>());
  // An empty error list shows that no field of the template or its table was rejected.
  EXPECT_TRUE(engine.resources().errors().empty());
}

}  // namespace
}  // namespace rp
