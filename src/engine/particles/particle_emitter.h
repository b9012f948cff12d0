#pragma once
// A small particle emitter: bursts at set times and a steady rate over a cycle of
// `duration` seconds (repeating when `loop`), particles with random lifetime, speed, size,
// rotation and colour from authored ranges, pulled by gravity and faded towards `endColor`
// and `endSize` over their life. Particles live in a pool sized once (no allocation while
// running) and are drawn in one batch in the world's draw order. Random numbers come from
// the emitter's own seeded generator, so a run with the same seeds plays the same way.
// Time is the game's scaled time: particles pause when the time scale is 0.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/render_backend.h"
#include "engine/render/world_drawable.h"

namespace rp {

class Sprite;

class ParticleEmitter : public Component, public WorldDrawable {
 public:
  struct Burst {
    float time = 0;  // seconds into the cycle, 0 <= time < duration
    int count = 0;
  };

  std::shared_ptr<Sprite> sprite;  // null: plain squares
  bool playOnAwake = true;
  bool loop = false;
  float duration = 1;              // seconds of one emission cycle
  float rateOverTime = 0;          // particles a second while emitting
  std::vector<Burst> bursts;
  int maxParticles = 100;          // the pool size; emission beyond it is dropped
  Vec2 startLifetime{1, 1};        // seconds, min and max
  Vec2 startSpeed{1, 1};           // world units a second
  Vec2 startSize{0.2f, 0.2f};      // width in world units (the height keeps the sprite's shape)
  Vec2 startRotation{0, 0};        // degrees
  Vec2 rotationSpeed{0, 0};        // degrees a second
  Color startColor = Color::White();
  Color startColorMax = Color::White();  // each particle picks a colour between the two
  Vec2 gravity{0, 0};              // world units a second squared
  Color endColor{1, 1, 1, 0};      // colour factor reached at the end of a life (a fade by default)
  float endSize = 1;               // size factor reached at the end of a life
  float shapeRadius = 0;           // particles start anywhere within this circle
  float direction = 90;            // degrees in the emitter's space (90: up)
  float spread = 360;              // degrees of the cone around `direction`
  bool worldSpace = true;          // false: particles move with the emitter
  uint32_t seed = 0;               // 0: the engine hands out the next seed of its sequence
  BlendMode blendMode = BlendMode::Alpha;

  // Starts a new cycle (nothing when already emitting), with the emitters among the
  // children too when asked.
  void Play(bool withChildren = true);
  // Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  // Spawns `count` particles now, playing or not.
  void Emit(int count);
  void Clear() { count_ = 0; }
  // Played and not yet finished: emitting, or a finished cycle's particles still alive.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return int(count_); }

  void Awake() override;
  void Update() override;
  void DrawWorld(WorldPass& pass) override;

 private:
  struct Particle {
    Vec3 position;  // world or emitter space (worldSpace)
    Vec2 velocity;
    float age, life, size, rotation, spin;
    Color color;
  };
  void EnsurePool();
  void Simulate(float dt);
  void RunEmission(float dt);
  void Spawn();
  float Random01();
  float Range(Vec2 r) { return r.x + (r.y - r.x) * Random01(); }

  std::vector<Particle> pool_;
  size_t count_ = 0;
  bool playing_ = false, emitting_ = false;
  float clock_ = 0, rateCarry_ = 0;
  uint32_t rng_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace rp
