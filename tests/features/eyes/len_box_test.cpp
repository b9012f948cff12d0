#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/character/camera_handle.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/move_tool_make_up.h"
#include "core/tools/register_tool_components.h"
#include "core/tools/tool_box_manager.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "features/eyes/eye.h"
#include "features/eyes/eye_handle.h"
#include "features/eyes/len.h"
#include "features/eyes/len_box.h"
#include "features/eyes/eyes_family.h"
#include "support/log_capture.h"
#include "support/tool_world.h"

namespace rp {
namespace {

constexpr float kFrame = 1 / 60.f;
constexpr Vec2 kEyePos[2] = {{-1.2f, 1.5f}, {1.2f, 1.5f}};

// A face with two pupils, each with its trigger and a hidden hint.
const char* kCharacter = R"({
  "name": "Character",
  "components": [ { "type": "EyeHandle" } ],
  "children": [
    { "name": "Open", "components": [ { "type": "EyeOpen" } ] },
    { "name": "EyeLeft", "position": [-1.2, 1.5, 0], "components": [
        { "type": "SpriteRenderer" }, { "type": "CircleCollider2D", "radius": 0.4 },
        { "type": "Eye", "isRight": false, "suggest": "EyeLeft/Hint" } ],
      "children": [ { "name": "Hint", "active": false } ] },
    { "name": "EyeRight", "position": [1.2, 1.5, 0], "components": [
        { "type": "SpriteRenderer" }, { "type": "CircleCollider2D", "radius": 0.4 },
        { "type": "Eye", "isRight": true, "suggest": "EyeRight/Hint" } ],
      "children": [ { "name": "Hint", "active": false } ] }
  ]
})";

struct RecordingFeedback : IFeedback {
  void PlaySoundEffect(const std::string& _name) override { sounds.push_back(_name); }
  void VibrationLight() override { ++vibrations; }
  std::vector<std::string> sounds;
  int vibrations = 0;
};

std::shared_ptr<Sprite> Picture(const char* name) {
  return Sprite::FromImage(Image{1, 1, {255, 255, 255, 255}}, name);
}

// The shipped lens case and lens over a 1080x1920 view of x -5.4..5.4, y -9.6..9.6; tools
// appear at (7, -6) and arrive at (0, -3.84).
struct LensScene : test::ToolWorld {
  LensScene() {
    AddFamily<EyesFamily>();
    FeedbackHook::Set(engine, feedback);

    GameObject* character = Instantiate(engine, *Template::FromJson(nlohmann::json::parse(kCharacter), "test face"));
    eyes[0] = character->FindChild("EyeLeft")->GetComponent<Eye>();
    eyes[1] = character->FindChild("EyeRight")->GetComponent<Eye>();

    engine.Tick(kFrame);

    RxManager::ActiveTool().Subscribe([this](const TypeOfAction& k) { arrivals.push_back(k); });
    RxManager::ActiveOptionFinal().Subscribe([this](const TypeOfAction& k) { finals.push_back(k); });
    RxManager::ViewCameraByTypeTool().Subscribe([this](const TypeOfAction& k) { framings.push_back(k); });

    caseObject = Ref<GameObject>(box->Spawn(TypeOfAction::Len));
    pick._dataRight.ListSprite = {right};
    pick._dataLeft.ListSprite = {left};
    pick.SetData(0, TypeOfAction::Len);
  }

  // Ticks until `done` holds; the game time it took (or a failure after `limit`).
  template <class F>
  float TickUntil(F done, float limit) {
    float t = 0;
    while (!done() && t < limit) {
      engine.Tick(kFrame);
      t += kFrame;
    }
    EXPECT_TRUE(done()) << "still waiting after " << limit << " s";
    return t;
  }
  void TickSeconds(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) engine.Tick(kFrame);
  }

  Len* TheLens() {
    std::vector<Len*> lenses = engine.scene().FindObjectsOfType<Len>();
    return lenses.size() == 1 ? lenses[0] : nullptr;
  }
  Vec2 Screen(Vec2 world) const { return camera->WorldToScreenPoint({world, 0}).xy(); }

  // Presses on the lens and drags it to `to` in small steps, the finger staying down.
  void DragLensTo(Vec2 to) {
    Len* lens = TheLens();
    ASSERT_NE(lens, nullptr);
    const Vec2 from = lens->transform().position().xy();
    engine.input().Inject({PointerEvent::Type::Down, Screen(from)});
    engine.Tick(kFrame);
    for (int i = 1; i <= 20; ++i) {
      engine.input().Inject({PointerEvent::Type::Move, Screen(from + (to - from) * (float(i) / 20))});
      engine.Tick(kFrame);
    }
    fingerAt = to;
  }
  void Lift() {
    engine.input().Inject({PointerEvent::Type::Up, Screen(fingerAt)});
    engine.Tick(kFrame);
  }

  // Waits for the next lens to arrive beside its eye and checks where it stands.
  void ExpectLensArrives(size_t arrival, int eye, float earliest, float latest) {
    const float took = TickUntil([&] { return arrivals.size() == arrival; }, latest + 0.5f);
    EXPECT_GE(took, earliest);
    EXPECT_LE(took, latest);
    EXPECT_EQ(arrivals.back(), TypeOfAction::Len);
    EXPECT_EQ(EyeHandle::cntLen(), eye + 1);
    Len* lens = TheLens();
    ASSERT_NE(lens, nullptr);
    // Beside the eye whose index was the count when the lens was made, above its cap.
    const Vec3 at = lens->transform().position();
    EXPECT_NEAR(at.x, kEyePos[eye].x, 1e-3f);
    EXPECT_NEAR(at.y, -3.84f + LenBox::kCapLift, 1e-3f);
    EXPECT_EQ(lens->transform().parent(), nullptr);
    EXPECT_TRUE(lens->gameObject().GetComponent<MoveToolMakeUp>()->enabled());
    EXPECT_TRUE(eyes[eye]->_collider->enabled());
    EXPECT_TRUE(eyes[eye]->suggest->activeSelf());
    EXPECT_FALSE(eyes[1 - eye]->_collider->enabled());
    ASSERT_TRUE(caseObject);
    const Vec3 back = caseObject->transform().position();
    EXPECT_NEAR(back.x, 7, 1e-3f);
    EXPECT_NEAR(back.y, -6, 1e-3f);
  }

  // Drags the lens onto its eye and waits for the fitting to end.
  void FitLens(int eye) {
    DragLensTo(kEyePos[eye]);
    Lift();
    TickSeconds(LenBox::kCapTurnTime);  // the settle and the first half of the pulse
    EXPECT_TRUE(feedback->sounds.size() < size_t(eye + 1)) << "sounded before the pulse ended";
    TickSeconds(Len::kSettleTime + 2 * Len::kPulseTime);
    EXPECT_EQ(feedback->sounds.size(), size_t(eye + 1));
    EXPECT_EQ(eyes[eye]->spriteEye->sprite, eye == 0 ? left : right);
    EXPECT_FALSE(eyes[eye]->_collider->enabled());
    EXPECT_FALSE(eyes[eye]->suggest->activeSelf());
  }

  test::LogCapture log;  // the shipped case and lens must build and play without a complaint
  std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
  Eye* eyes[2] = {};
  Ref<GameObject> caseObject;
  std::shared_ptr<Sprite> right = Picture("lens_right"), left = Picture("lens_left");
  DataPick pick;
  std::vector<TypeOfAction> arrivals, finals, framings;
  Vec2 fingerAt;
};

// Pick to first arrival: camera wait, fly-in, cap turn, cap lift, fade, lens flight.
constexpr float kFirstArrival = LenBox::kWaitCamera + 0.75f + LenBox::kCapTurnTime + LenBox::kCapMoveTime +
                                LenBox::kCapFadeTime + Len::kMoveTime;

TEST(EyesLenBox, TheCaseServesOneLensPerEyeThenOpensTheFinalPickAndGoes) {
  LensScene s;
  ASSERT_TRUE(s.caseObject);
  RxManager::ChooseOption().Publish(s.pick);
  // A second tap while the list slides away changes the lens, and starts nothing more.
  s.TickSeconds(0.3f);
  s.right = Picture("lens_right_2");
  s.left = Picture("lens_left_2");
  s.pick._dataRight.ListSprite = {s.right};
  s.pick._dataLeft.ListSprite = {s.left};
  RxManager::ChooseOption().Publish(s.pick);
  EXPECT_EQ(s.framings, std::vector<TypeOfAction>{TypeOfAction::Len});
  for (Eye* eye : s.eyes) EXPECT_EQ(eye->newLen, eye->isRight ? s.right : s.left);

  s.ExpectLensArrives(1, 0, kFirstArrival - 0.35f, kFirstArrival - 0.2f);
  EXPECT_EQ(s.TheLens()->sprite->sprite, s.right);  // the case shows its right-side picture
  s.FitLens(0);
  EXPECT_TRUE(s.finals.empty());
  EXPECT_EQ(s.TheLens(), nullptr);

  // The fitted lens brings the case back for the other eye.
  s.ExpectLensArrives(2, 1, kFirstArrival - LenBox::kWaitCamera - 1.4f, kFirstArrival - LenBox::kWaitCamera);
  s.FitLens(1);
  EXPECT_EQ(s.finals, std::vector<TypeOfAction>{TypeOfAction::Len});
  EXPECT_TRUE(EyeHandle::CheckCompleteEyeLen());
  EXPECT_FALSE(s.caseObject);
  EXPECT_EQ(s.TheLens(), nullptr);
  EXPECT_EQ(s.feedback->sounds, (std::vector<std::string>{"wearLen", "wearLen"}));
  EXPECT_EQ(s.feedback->vibrations, 2);
  s.TickSeconds(3);
  EXPECT_EQ(s.finals.size(), 1u);
  EXPECT_EQ(s.arrivals.size(), 2u);
  EXPECT_EQ(s.log.Count("error: ") + s.log.Count("warning: "), 0);
}

TEST(EyesLenBox, ALensTouchingAnythingButAnEyeStaysDraggable) {
  LensScene s;
  GameObject* cheek = s.engine.scene().CreateObject("Cheek");
  cheek->transform().SetPosition({0, -0.5f, 0});
  cheek->AddComponent<CircleCollider2D>()->radius = 0.5f;
  RxManager::ChooseOption().Publish(s.pick);
  s.ExpectLensArrives(1, 0, 0, kFirstArrival + 0.1f);

  s.DragLensTo({0, -0.5f});
  s.Lift();
  s.TickSeconds(2);
  Len* lens = s.TheLens();
  ASSERT_NE(lens, nullptr);
  EXPECT_TRUE(s.eyes[0]->_collider->enabled());
  EXPECT_TRUE(lens->gameObject().GetComponent<MoveToolMakeUp>()->enabled());
  EXPECT_NEAR(lens->transform().position().y, -0.5f, 1e-3f);
  EXPECT_TRUE(s.feedback->sounds.empty());
  EXPECT_EQ(s.eyes[0]->spriteEye->sprite, nullptr);

  s.FitLens(0);
  EXPECT_EQ(s.TheLens(), nullptr);
}

}  // namespace
}  // namespace rp
