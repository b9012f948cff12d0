#include "common/spring_effect_option.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene.h"

namespace rp {
namespace {

constexpr float kFrame = 1 / 60.f;

struct Range {
  float minY = 10, maxY = -10, maxDeviation = 0;
};

Range TickFor(Engine& engine, Transform& t, float seconds) {
  Range r;
  for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) {
    engine.Tick(kFrame);
    const Vec3 s = t.localScale();
    EXPECT_NEAR(s.x + s.y, 2.0f, 1e-6f);  // as much narrower as it is taller
    EXPECT_EQ(s.z, 1.0f);
    r.minY = std::min(r.minY, s.y);
    r.maxY = std::max(r.maxY, s.y);
    r.maxDeviation = std::max(r.maxDeviation, std::fabs(s.y - 1));
  }
  return r;
}

TEST(SpringEffectOption, KicksStretchUpToThreePercentThenSettle) {
  Engine engine;
  GameObject* go = engine.scene().CreateObject("OptionIcon");
  auto* spring = go->AddComponent<SpringEffectOption>();
  Transform& t = go->transform();
  EXPECT_EQ(TickFor(engine, t, 0.5f).maxDeviation, 0.0f);  // at rest without kicks

  spring->MakeEffect();
  const Range burst = TickFor(engine, t, 0.5f);
  EXPECT_GT(burst.maxY, 1.02f);
  EXPECT_LE(burst.maxY, 1.03f + 1e-6f);
  EXPECT_LT(burst.minY, 1.0f);  // it swings through rest
  // Before the next burst the wobble has died down.
  TickFor(engine, t, 2.3f);
  EXPECT_LT(TickFor(engine, t, 0.1f).maxDeviation, 1e-4f);
  // Three seconds after the burst the next one comes.
  EXPECT_GT(TickFor(engine, t, 0.5f).maxY, 1.02f);

  // Disabled, the series ends for good.
  spring->SetEnabled(false);
  EXPECT_FALSE(spring->kicking());
  spring->currentPos = spring->vel = 0;
  spring->SetEnabled(true);
  EXPECT_EQ(TickFor(engine, t, 4.0f).maxDeviation, 0.0f);
}

TEST(SpringEffectOption, FrameRateDoesNotChangeTheMotion) {
  // The same kick followed at 30 and at 120 frames a second ends at the same place.
  auto after = [](float frame) {
    Engine engine;
    auto* spring = engine.scene().CreateObject("Icon")->AddComponent<SpringEffectOption>();
    engine.Tick(frame);
    spring->currentPos = SpringEffectOption::kKick;
    for (int i = 0, n = int(std::lround(0.25f / frame)); i < n; ++i) engine.Tick(frame);
    return spring->currentPos;
  };
  EXPECT_NEAR(after(1 / 30.f), after(1 / 120.f), 1e-5f);
}

}  // namespace
}  // namespace rp
