/*
 * Plays particle emitters in a real Engine with chosen tick lengths and counts the live particles.
 * The emitters are set up inside a scene batch, then Tick moves emission and ageing forward, so
 * the expected counts follow from rate, burst times, lifetimes and pool size. The last test
 * renders a frame and reads pixels to check the drawing order.
 */
#include "engine/particles/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "render_test_scene.h"

namespace rp {
namespace {

ParticleEmitter* MakeEmitter(Engine& engine, uint32_t seed) {
  engine.scene().BeginBatch();
  GameObject* go = engine.scene().CreateObject("Dust");
  auto* e = go->AddComponent<ParticleEmitter>();
  e->seed = seed;
  e->loop = true;
  e->duration = 1;
  e->rateOverTime = 30;
  // The range is what makes seeds visible: the rate is constant, so counts differ only through
  // when particles die. The pool of 500 is far above the 60 emitted in two seconds and does not
  // cut in.
  e->startLifetime = {0.2f, 0.9f};
  e->maxParticles = 500;
  engine.scene().EndBatch();
  return e;
}

std::vector<int> CountsOverTwoSeconds(uint32_t seed) {
  Engine engine;
  ParticleEmitter* e = MakeEmitter(engine, seed);
  std::vector<int> counts;
  for (int i = 0; i < 120; ++i) {
    engine.Tick(1 / 60.0f);
    counts.push_back(e->particleCount());
  }
  return counts;
}

TEST(ParticleEmitter, TheSameSeedPlaysTheSameWay) {
  auto a = CountsOverTwoSeconds(7), b = CountsOverTwoSeconds(7), c = CountsOverTwoSeconds(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // 30 a second living 0.55 s on average: about 16 alive once it has settled.
  EXPECT_GT(a.back(), 8);
  EXPECT_LT(a.back(), 26);
}

TEST(ParticleEmitter, BurstParticlesLiveTheirLifetimeThenThePlayEnds) {
  Engine engine;
  engine.scene().BeginBatch();
  auto* e = engine.scene().CreateObject("Pop")->AddComponent<ParticleEmitter>();
  e->duration = 0.5f;
  e->bursts = {{0, 10}, {0.25f, 5}};
  e->startLifetime = {1, 1};
  e->maxParticles = 12;
  engine.scene().EndBatch();
  EXPECT_TRUE(e->isPlaying());
  // The burst at time 0 is emitted within this tick and ages from its end, so it is born at 0.1 s
  // and the second one at 0.3 s.
  engine.Tick(0.1f);
  EXPECT_EQ(e->particleCount(), 10);
  engine.Tick(0.2f);
  EXPECT_EQ(e->particleCount(), 12);  // the second burst is cut at the pool size
  // At 0.6 s the 0.5 s duration is over, but live particles keep isPlaying true.
  engine.Tick(0.3f);
  EXPECT_FALSE(e->isEmitting());
  EXPECT_TRUE(e->isPlaying());
  engine.Tick(0.55f);  // the first burst is 1.05 s old and gone, the second 0.85 s
  EXPECT_EQ(e->particleCount(), 2);
  engine.Tick(0.2f);
  EXPECT_EQ(e->particleCount(), 0);
  EXPECT_FALSE(e->isPlaying());
}

TEST(ParticleEmitter, StopEmitAndTimeScale) {
  Engine engine;
  engine.scene().BeginBatch();
  auto* e = engine.scene().CreateObject("Sparks")->AddComponent<ParticleEmitter>();
  e->playOnAwake = false;
  e->rateOverTime = 100;
  e->loop = true;
  e->startLifetime = {2, 2};
  engine.scene().EndBatch();
  engine.Tick(0.5f);
  EXPECT_EQ(e->particleCount(), 0);
  // Emit adds its particles at once, without Play and without a tick.
  e->Emit(3);
  EXPECT_EQ(e->particleCount(), 3);
  e->Play();
  engine.Tick(0.1f);
  // 3 emitted by hand plus 100 a second * 0.1 s = 13.
  EXPECT_EQ(e->particleCount(), 13);
  // Stop without arguments ends the emission and leaves living particles alone.
  e->Stop();
  engine.Tick(0.1f);
  EXPECT_EQ(e->particleCount(), 13);
  engine.time().timeScale = 0;
  // 5 s would outlast the 2 s lifetime, but a time scale of 0 lets none of it reach the particles.
  engine.Tick(5);
  EXPECT_EQ(e->particleCount(), 13);
  e->Stop(true, true);
  EXPECT_EQ(e->particleCount(), 0);
}

TEST(ParticleEmitter, PlayingAParentPlaysTheEmittersBelowIt) {
  Engine engine;
  engine.scene().BeginBatch();
  GameObject* root = engine.scene().CreateObject("Confetti");
  auto* parent = root->AddComponent<ParticleEmitter>();
  auto* child = engine.scene().CreateObject("Streamers", &root->transform())->AddComponent<ParticleEmitter>();
  // With both set not to start by themselves, only the parent's Play can start the child.
  parent->playOnAwake = child->playOnAwake = false;
  engine.scene().EndBatch();
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
}

using ParticleEmitterDisplay = test::DrawingScene;

TEST_F(ParticleEmitterDisplay, ParticlesDrawLikeSpritesInTheirSortingPlace) {
  engine.scene().BeginBatch();
  GameObject* go = engine.scene().CreateObject("Glow");
  auto* e = go->AddComponent<ParticleEmitter>();
  e->sprite = test::SolidSprite(10, 10, {255, 255, 255, 255});
  e->bursts = {{0, 1}};
  e->startSpeed = {0, 0};
  e->startSize = {1, 1};
  e->startColor = e->startColorMax = {1, 0, 0, 1};
  e->endColor = {1, 1, 1, 1};
  e->startLifetime = {10, 10};
  e->sortingOrder = 2;
  engine.scene().EndBatch();
  // Added later but with the lower sorting order, so it must still lie beneath the particle. Pixel
  // 100 is covered by both, 170 only by this sprite and 20 by neither.
  AddSprite("Under", test::SolidSprite(100, 100, test::kGreen), {0.5f, 0, 0})->sortingOrder = 1;
  engine.Tick(1 / 60.0f);
  Image frame = Frame();
  EXPECT_TRUE(test::PixelAt(frame, 100, 100).Near(test::kRed)) << test::PixelAt(frame, 100, 100);
  EXPECT_TRUE(test::PixelAt(frame, 170, 100).Near(test::kGreen));
  EXPECT_TRUE(test::PixelAt(frame, 20, 100).Near(test::kBlack));
}

}  // namespace
}  // namespace rp
