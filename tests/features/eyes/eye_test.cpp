/*
 * Checks how a single pupil follows a tool object and when it lets go. PupilScene puts one Eye at
 * a known rest place and runs a frame so that the place is recorded. A test then publishes the
 * tool on the follow channel, puts a finger down, moves the tool and ticks, and compares the
 * pupil's world position with the rest place plus an expected offset. The tool's position steers
 * the pupil, while the finger only has to be down.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/rx_manager.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "features/eyes/eye.h"
#include "features/eyes/register_eye_components.h"

namespace rp {
namespace {

constexpr float kFrame = 1 / 60.f;

// One pupil with ranges of 1 (x) and 0.5 (y) world units for full deflection.
std::shared_ptr<Template> PupilTemplate() {
  // The deflection is the tool's offset divided by ratio and then limited on each axis, so full
  // deflection needs 0.2 x 5 = 1 unit sideways and 0.1 x 5 = 0.5 unit up or down.
  return Template::FromJson(nlohmann::json::parse(R"({
    "name": "Pupil",
    "components": [ { "type": "Eye", "maxX": 0.2, "maxY": 0.1, "ratio": 5, "isRight": true } ]
  })"), "test pupil");
}

struct PupilScene {
  PupilScene() {
    RegisterEyeComponents(engine.Service<ComponentRegistry>());
    GameObject* go = Instantiate(engine, *PupilTemplate());
    eye = go->GetComponent<Eye>();
    // The character is placed after its eyes are made, in the same frame: the rest place
    // is what it is at the end of that frame.
    go->transform().SetPosition(kRest);
    tool = engine.scene().CreateObject("Tool");
    engine.Tick(kFrame);
  }
  void FingerDown() { engine.input().Inject({PointerEvent::Type::Down, {540, 960}}); }
  void ToolAt(Vec2 offset) { tool->transform().SetPosition({kRest.x + offset.x, kRest.y + offset.y, 0}); }
  Vec3 Pupil() const { return eye->transform().position(); }

  // The depth is deliberately not zero, so that keeping it while following can be told from the
  // return, which sets it to 0.
  static constexpr Vec3 kRest{1, 2, 0.5f};
  Engine engine;
  Eye* eye = nullptr;
  GameObject* tool = nullptr;
};

void ExpectAt(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(EyesEye, PupilLooksTowardsTheDraggedToolNoFurtherThanItsLimits) {
  struct Case {
    const char* name;
    Vec2 toolOffset;
    Vec2 pupilOffset;
  };
  // Traced through: 3 / 5 = 0.6 is cut to 0.2, and 0.5 / 5 = 0.1 passes unchanged. Straight above,
  // 2 / 5 = 0.4 is cut to 0.1.
  const Case cases[] = {
      {"3 x ratio x maxX to the right stops at maxX", {3 * 5 * 0.2f, 0}, {0.2f, 0}},
      {"far down-left stops at both limits", {-3, -1.5f}, {-0.2f, -0.1f}},
      {"within range deflects in proportion", {0.5f, 0.25f}, {0.1f, 0.05f}},
      {"straight above", {0, 2}, {0, 0.1f}},
  };
  PupilScene s;
  ASSERT_TRUE(s.eye->hasRest());
  RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(s.tool));
  s.FingerDown();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.ToolAt(c.toolOffset);
    s.engine.Tick(kFrame);
    ExpectAt(s.Pupil(), {PupilScene::kRest.x + c.pupilOffset.x, PupilScene::kRest.y + c.pupilOffset.y, 0.5f});
  }
}

TEST(EyesEye, PupilHoldsStillWhileNoFingerIsDown) {
  PupilScene s;
  RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(s.tool));
  // With a finger down this offset would push the pupil to its full 0.2, so staying at rest is
  // down to the missing finger alone.
  s.ToolAt({3, 0});
  s.engine.Tick(kFrame);
  ExpectAt(s.Pupil(), PupilScene::kRest);
}

TEST(EyesEye, FollowingEndsAndThePupilReturnsWhenTheWorkIsDone) {
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"DoneActionMakeUp", [] { RxManager::DoneActionMakeUp().Publish(true); }},
      {"DoneBrush of another kind", [] { RxManager::DoneBrush().Publish(TypeOfAction::Lip); }},
  };
  for (const auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    // A fresh scene for each ending, so the second one also starts from a pupil that is really
    // following.
    PupilScene s;
    RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(s.tool));
    s.FingerDown();
    s.ToolAt({3, 3});
    s.engine.Tick(kFrame);
    ASSERT_NEAR(s.Pupil().x, PupilScene::kRest.x + 0.2f, 1e-5f);
    // The pupil is back as soon as the event is published, before any tick.
    end();
    ExpectAt(s.Pupil(), {PupilScene::kRest.x, PupilScene::kRest.y, 0});
    // The finger is still down and the tool jumps to the opposite side; a pupil still following
    // would move to -0.2 and -0.1.
    s.ToolAt({-3, -3});
    s.engine.Tick(kFrame);
    ExpectAt(s.Pupil(), {PupilScene::kRest.x, PupilScene::kRest.y, 0});
  }
}

}  // namespace
}  // namespace rp
