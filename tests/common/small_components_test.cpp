/*
 * Ticks an engine by hand to test three small components: a spinner, an overlay flag and a
 * pointer-driven page book. Each test changes one input, such as time scale, active state or
 * injected pointer events, and then reads the component's state or a fake's counters.
 */
#include <gtest/gtest.h>

#include "common/fix_layer_setting.h"
#include "common/flip_custom.h"
#include "common/rotate.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace rp {
namespace {

// Compares what the rotations do to the three axes, not their components, because q and -q are the
// same rotation.
void ExpectSameRotation(Quat a, Quat b) {
  for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
    const Vec3 ra = a.Rotate(axis), rb = b.Rotate(axis);
    EXPECT_NEAR(ra.x, rb.x, 1e-3f);
    EXPECT_NEAR(ra.y, rb.y, 1e-3f);
    EXPECT_NEAR(ra.z, rb.z, 1e-3f);
  }
}

TEST(Rotate, SpinsOneHundredDegreesPerSecondFromItsStartingAngles) {
  Engine engine;
  GameObject* go = engine.scene().CreateObject("Spinner");
  go->transform().SetEulerAngles({0, 30, 45});
  auto* rotate = go->AddComponent<Rotate>();
  // Sixty ticks of 1/60 s add up to one second, so y goes from 30 to 130 degrees while z keeps its
  // 45.
  for (int i = 0; i < 60; ++i) engine.Tick(1 / 60.f);
  EXPECT_NEAR(rotate->angle.y, 130.0f, 1e-2f);
  EXPECT_NEAR(rotate->angle.z, 45.0f, 1e-2f);
  ExpectSameRotation(go->transform().rotation(), Quat::Euler({0, 130, 45}));
  // Game time drives it: a paused game does not spin.
  engine.time().timeScale = 0;
  engine.Tick(1 / 60.f);
  EXPECT_NEAR(rotate->angle.y, 130.0f, 1e-2f);
}

TEST(FixLayerSetting, LastEnabledOrDisabledOverlayDecides) {
  Engine engine;
  EXPECT_FALSE(FixLayerSetting::IsActive());
  GameObject* a = engine.scene().CreateObject("OverlayA");
  a->AddComponent<FixLayerSetting>();
  EXPECT_TRUE(FixLayerSetting::IsActive());
  EXPECT_TRUE(FixLayerSetting::IsActive(engine));
  GameObject* b = engine.scene().CreateObject("OverlayB");
  b->AddComponent<FixLayerSetting>();
  b->SetActive(false);
  EXPECT_FALSE(FixLayerSetting::IsActive());  // A is still open: the flag has no count
  b->SetActive(true);
  EXPECT_TRUE(FixLayerSetting::IsActive());
  {
    Engine other;  // each engine has its own flag
    EXPECT_FALSE(FixLayerSetting::IsActive());
  }
  // With the inner engine gone, the call without an argument answers for the outer engine again,
  // whose flag was left untouched.
  EXPECT_TRUE(FixLayerSetting::IsActive());
}

struct FakeBook : PageCurl {
  bool open = true;
  int drags = 0, releases = 0;
  void StartDragLeftPage() override { ++drags; }
  void ReleasePage() override { ++releases; }
  bool interactable() const override { return open; }
};

TEST(FlipCustom, PointerDrivesTheBook) {
  Engine engine;
  GameObject* go = engine.scene().CreateObject("Flip");
  auto* book = go->AddComponent<FakeBook>();
  go->AddComponent<FlipCustom>()->book = book;
  // One event per tick, so Down and Up are handled in separate frames.
  auto press = [&](PointerEvent::Type type) {
    engine.input().Inject({type, {100, 200}});
    engine.Tick(1 / 60.f);
  };
  press(PointerEvent::Type::Down);
  EXPECT_EQ(book->drags, 1);
  engine.Tick(1 / 60.f);  // holding: nothing new
  press(PointerEvent::Type::Up);
  EXPECT_EQ(book->releases, 1);
  book->open = false;
  press(PointerEvent::Type::Down);
  press(PointerEvent::Type::Up);
  // The closed book still gets the drag start, which makes two; only the release depends on
  // interactable().
  EXPECT_EQ(book->drags, 2);
  EXPECT_EQ(book->releases, 1);  // not interactable: the page is not released
}

}  // namespace
}  // namespace rp
