/*
 * Simulates and draws a pool of short-lived particles. Play() starts the emission clock; Update()
 * then ages and moves the live particles and lets RunEmission() add new ones through Emit() and
 * Spawn(). DrawWorld() turns the live ones into quads for a single draw call. The live particles
 * are the first count_ entries of pool_, oldest first, and the spawning, compaction and drawing
 * code all depend on that. EnsurePool() must have run before Spawn(), as it seeds the generator
 * and sizes the buffers.
 */
#include "engine/particles/particle_emitter.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/render/world_pass.h"

namespace rp {

namespace {

// Hands out the seeds of emitters that were given none, in creation order, so a run is
// repeatable while two emitters still differ.
struct EmitterSeeds {
  uint32_t next = 0;
};

// Caps maxParticles; a larger setting is cut to this without a message.
constexpr int kMaxPool = 10000;

}  // namespace

void ParticleEmitter::Awake() {
  EnsurePool();
  // Children are left out, since each emitter follows its own playOnAwake.
  if (playOnAwake) Play(false);
}

void ParticleEmitter::EnsurePool() {
  // Seeds once: a generator in use is never 0, so later calls only look at the pool size and the
  // random sequence runs on.
  if (rng_ == 0) {
    uint32_t s = seed != 0 ? seed : ++engine().Service<EmitterSeeds>().next * 2654435761u;
    rng_ = s != 0 ? s : 1;  // the generator must not start at 0
  }
  const size_t size = size_t(std::clamp(maxParticles, 0, kMaxPool));
  if (pool_.size() == size) return;
  pool_.resize(size);
  // When maxParticles shrinks, the entries cut off the end are the newest particles.
  count_ = std::min(count_, size);
  vertices_.reserve(size * 4);
  indices_.resize(size * 6);
  for (size_t i = 0; i < size; ++i) {
    const int b = int(i * 4);
    // Two triangles per quad. The indices depend only on the slot, so they are built here once and
    // drawing takes the first count_ * 6.
    const int quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    std::copy(quad, quad + 6, indices_.begin() + std::ptrdiff_t(i * 6));
  }
}

float ParticleEmitter::Random01() {
  // xorshift32: small, fast and the same on every platform.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but stays below 1.
  return float(rng_ >> 8) / float(1u << 24);
}

void ParticleEmitter::Play(bool withChildren) {
  if (withChildren) {
    for (ParticleEmitter* e : gameObject().GetComponentsInChildren<ParticleEmitter>())
      if (e != this) e->Play(false);
  }
  EnsurePool();
  // Emitting already, so the clock runs on. An emitter whose cycle has ended restarts here, with
  // its remaining particles still alive.
  if (emitting_) return;
  playing_ = emitting_ = true;
  clock_ = 0;
  rateCarry_ = 0;
}

void ParticleEmitter::Stop(bool withChildren, bool clear) {
  if (withChildren) {
    for (ParticleEmitter* e : gameObject().GetComponentsInChildren<ParticleEmitter>(true))
      if (e != this) e->Stop(false, clear);
  }
  // isPlaying() turns false at once, yet Update() keeps simulating the particles that are left.
  playing_ = emitting_ = false;
  if (clear) Clear();
}

void ParticleEmitter::Emit(int count) {
  EnsurePool();
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
  if (count_ >= pool_.size()) return;
  Particle& p = pool_[count_++];
  // The order of the random draws below is part of what a seed reproduces; adding or moving one
  // changes every later particle. With direction 90 and spread 30, the angle falls between 75 and
  // 105 degrees.
  const float angle = (direction + (Random01() - 0.5f) * spread) * kDeg2Rad;
  Vec3 dir{std::cos(angle), std::sin(angle), 0};
  Vec3 offset;
  if (shapeRadius > 0) {
    // Uniform over the disc: the radius goes with the square root.
    const float a = Random01() * 2 * kPi, r = shapeRadius * std::sqrt(Random01());
    offset = {std::cos(a) * r, std::sin(a) * r, 0};
  }
  if (worldSpace) {
    const Transform& t = transform();
    p.position = t.TransformPoint(offset);
    Vec3 d = t.LocalToWorld().MultiplyVector(dir);
    float len = d.xy().Length();
    // Normalised again so that the emitter's scale does not change the speed. If the transform
    // leaves no length in the xy plane, the untransformed direction is used.
    dir = len > 1e-6f ? Vec3{d.x / len, d.y / len, 0} : dir;
  } else {
    p.position = offset;
  }
  const float speed = Range(startSpeed);
  p.velocity = {dir.x * speed, dir.y * speed};
  p.age = 0;
  // A minimum life keeps age / life in DrawWorld() from dividing by zero.
  p.life = std::max(Range(startLifetime), 1e-3f);
  p.size = Range(startSize);
  p.rotation = Range(startRotation);
  p.spin = Range(rotationSpeed);
  p.color = Color::Lerp(startColor, startColorMax, Random01());
}

void ParticleEmitter::Update() {
  const float dt = engine().time().deltaTime;
  if (dt <= 0) return;
  // Moving comes before emitting, so a particle born this frame is first drawn at its start
  // position with age 0.
  Simulate(dt);
  if (emitting_) RunEmission(dt);
  if (playing_ && !emitting_ && count_ == 0) playing_ = false;
}

void ParticleEmitter::Simulate(float dt) {
  // Compaction keeps the survivors in spawn order, so newer particles stay on top.
  size_t live = 0;
  for (size_t i = 0; i < count_; ++i) {
    Particle& p = pool_[i];
    p.age += dt;
    if (p.age >= p.life) continue;
    p.velocity += gravity * dt;
    p.position += Vec3(p.velocity * dt);
    p.rotation += p.spin * dt;
    if (live != i) pool_[live] = p;
    ++live;
  }
  count_ = live;
}

void ParticleEmitter::RunEmission(float dt) {
  // A looping cycle of no length would never get the clock below the duration, and the loop below
  // would not end.
  if (duration <= 0) {
    emitting_ = false;
    return;
  }
  float from = clock_;
  clock_ += dt;
  for (;;) {
    const float to = std::min(clock_, duration);
    // The interval includes its start and excludes its end, so a burst on a frame boundary fires
    // once.
    for (const Burst& b : bursts)
      if (b.time >= from && b.time < to) Emit(b.count);
    rateCarry_ += rateOverTime * (to - from);
    const int n = int(rateCarry_);
    // Carries the fraction over to the next step: 24 a second at 1/16 s is 1.5 a frame, so 1 is
    // emitted, then 2.
    rateCarry_ -= float(n);
    Emit(n);
    if (clock_ < duration) return;
    if (!loop) {
      clock_ = duration;
      emitting_ = false;
      return;
    }
    // A frame that crosses the end is split: with duration 1, clock 0.9 and dt 0.3, this pass
    // covered 0.9 to 1 and the next covers 0 to 0.2.
    clock_ -= duration;
    from = 0;
  }
}

void ParticleEmitter::DrawWorld(WorldPass& pass) {
  if (count_ == 0) return;
  TextureId texture = sprite ? pass.textures().TextureFor(*sprite) : 0;
  // A sprite without a texture draws nothing, rather than the plain squares of an emitter with no
  // sprite.
  if (sprite && !texture) return;
  const float aspect = sprite && sprite->width() > 0 ? float(sprite->height()) / float(sprite->width()) : 1.0f;
  const Mat4& toWorld = transform().LocalToWorld();
  vertices_.resize(count_ * 4);
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The quad spans the picture's canvas; a trimmed picture is drawn over its content only.
  Vec2 corner[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  if (sprite && sprite->width() > 0 && sprite->height() > 0) {
    const RectI c = sprite->content();
    // Maps content pixels to the -1..1 canvas: content from 25 to 75 of a width of 100 gives -0.5
    // to 0.5. Below, y is flipped because content rows count downwards.
    const float x0 = 2 * float(c.x) / float(sprite->width()) - 1, x1 = 2 * float(c.x + c.w) / float(sprite->width()) - 1;
    const float y0 = 1 - 2 * float(c.y) / float(sprite->height()), y1 = 1 - 2 * float(c.y + c.h) / float(sprite->height());
    corner[0] = {x0, y0}, corner[1] = {x1, y0}, corner[2] = {x1, y1}, corner[3] = {x0, y1};
  }
  for (size_t i = 0; i < count_; ++i) {
    const Particle& p = pool_[i];
    const float t = p.age / p.life;
    const float half = 0.5f * p.size * Lerp(1, endSize, t);
    const Color c = p.color * Color::Lerp(Color::White(), endColor, t);
    const float cs = std::cos(p.rotation * kDeg2Rad), sn = std::sin(p.rotation * kDeg2Rad);
    for (int k = 0; k < 4; ++k) {
      const float x = corner[k].x * half, y = corner[k].y * half * aspect;
      Vec3 q{p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs, p.position.z};
      // Local particles take on the emitter's current position, rotation and scale here, their
      // quads included; world-space ones ignore it after spawning.
      if (!worldSpace) q = toWorld.MultiplyPoint(q);
      vertices_[i * 4 + size_t(k)] = {pass.ToOutput(q), c, uv[k]};
    }
  }
  pass.Draw(texture, vertices_, std::span(indices_).first(count_ * 6), blendMode);
}

}  // namespace rp
