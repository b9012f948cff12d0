#include "engine/physics2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/rigidbody2d.h"

namespace rp {

namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Moving bodies are Box2D dynamic bodies whatever the Rigidbody2D says: Box2D lets a
// kinematic body meet nothing but dynamic ones, while the game expects a kinematic tool
// to hit static features. With no gravity and no solid fixtures they never move by
// themselves.
b2BodyType BodyTypeFor(const Rigidbody2D* rb) {
  return rb && rb->bodyType != RigidbodyType2D::Static ? b2_dynamicBody : b2_staticBody;
}

bool NearlyEqual(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(a)); }

// Deliveries reach only colliders that still take part in the world.
bool Live(const Collider2D* c) { return c && !c->destroyRequested() && c->isActiveAndEnabled(); }

}  // namespace

Physics2D::Physics2D(Engine&) : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  // Bodies are moved by hand and never gain speed; a sleeping body would stop updating
  // its contacts, so nothing may sleep.
  world_->SetAllowSleeping(false);
}

Physics2D::~Physics2D() {
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (auto* c = reinterpret_cast<Collider2D*>(b->GetUserData().pointer)) {
      c->body_ = nullptr;
      c->active_ = false;
    }
}

void Physics2D::Enable(Collider2D& c) {
  if (c.destroyRequested()) return;
  c.rigidbody_ = c.gameObject().GetComponentInParent<Rigidbody2D>();
  if (!c.body_) {
    b2BodyDef def;
    def.type = BodyTypeFor(c.rigidbody_.get());
    def.allowSleep = false;
    def.gravityScale = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.body_ = world_->CreateBody(&def);
    c.id_ = nextId_++;
  } else {
    c.body_->SetType(BodyTypeFor(c.rigidbody_.get()));
  }
  // Placed before it joins the broadphase, so it starts where its object is.
  c.synced_ = false;
  Sync(c);
  c.body_->SetEnabled(true);
  if (!c.active_) {
    c.active_ = true;
    active_.push_back(&c);
  }
}

void Physics2D::Disable(Collider2D& c) {
  ForgetPairs(c);
  if (c.active_) {
    c.active_ = false;
    active_.erase(std::remove(active_.begin(), active_.end(), &c), active_.end());
  }
  if (c.body_) c.body_->SetEnabled(false);
}

void Physics2D::Remove(Collider2D& c) {
  Disable(c);
  if (c.body_) {
    world_->DestroyBody(c.body_);
    c.body_ = nullptr;
  }
}

void Physics2D::RefreshBodyType(Collider2D& c) {
  if (!c.body_) return;
  c.rigidbody_ = c.gameObject().GetComponentInParent<Rigidbody2D>();
  b2BodyType type = BodyTypeFor(c.rigidbody_.get());
  if (c.body_->GetType() == type) return;
  // Box2D drops the body's contacts here; pairs that still overlap are found again in the
  // next step and, being still in touching_, carry on with Stay rather than a new Enter.
  c.body_->SetType(type);
}

void Physics2D::Sync(Collider2D& c) {
  const Transform& t = c.transform();
  const uint32_t version = t.version();
  const bool shapeChanged = c.ShapeChanged();
  if (c.synced_ && version == c.syncedVersion_ && !shapeChanged) return;
  // The 2x2 part of the world matrix is a rotation times a scale; a mirror goes into y.
  const Mat4& m = t.LocalToWorld();
  const float sx = std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1]);
  const float det = m.m[0] * m.m[4] - m.m[3] * m.m[1];
  const Vec2 scale{sx, sx > 0 ? det / sx : std::sqrt(m.m[3] * m.m[3] + m.m[4] * m.m[4])};
  const float angle = sx > 0 ? std::atan2(m.m[1], m.m[0]) : 0.0f;
  const b2Vec2 position{m.m[9], m.m[10]};

  const bool rescaled = !c.synced_ || !NearlyEqual(scale.x, c.builtScale_.x) || !NearlyEqual(scale.y, c.builtScale_.y);
  if (rescaled || shapeChanged) {
    while (b2Fixture* f = c.body_->GetFixtureList()) c.body_->DestroyFixture(f);
    b2FixtureDef def;
    def.isSensor = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.CreateFixtures(*c.body_, def, scale);
    c.builtScale_ = scale;
  }
  const b2Transform& now = c.body_->GetTransform();
  if (!c.synced_ || rescaled || shapeChanged || now.p.x != position.x || now.p.y != position.y || c.body_->GetAngle() != angle)
    c.body_->SetTransform(position, angle);
  c.syncedVersion_ = version;
  c.synced_ = true;
}

void Physics2D::SyncAll() {
  for (Collider2D* c : active_) Sync(*c);
}

void Physics2D::ForgetPairs(const Collider2D& c) {
  auto involves = [&c](const Pair& p) { return p.a == &c || p.b == &c; };
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(), involves), touching_.end());
}

void Physics2D::CollectTouching(std::vector<Pair>& out) {
  out.clear();
  for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
    if (!k->IsTouching()) continue;
    Collider2D* a = ColliderOf(k->GetFixtureA());
    Collider2D* b = ColliderOf(k->GetFixtureB());
    // Colliders carried by one body move together and never meet (a tool made of parts).
    if (a == b || (a->rigidbody_ && a->rigidbody_ == b->rigidbody_)) continue;
    if (b->id_ < a->id_) std::swap(a, b);
    out.push_back({a->id_, b->id_, a, b});
  }
  // A polygon cut into pieces can touch the same collider with several fixtures.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void Physics2D::Step(float dt) {
  if (active_.empty()) return;
  SyncAll();
  world_->Step(dt, 1, 1);
  CollectTouching(scratch_);

  std::vector<Event> events;
  std::vector<Event> enters, stays;
  auto old = touching_.begin();
  auto now = scratch_.begin();
  while (old != touching_.end() || now != scratch_.end()) {
    if (now == scratch_.end() || (old != touching_.end() && *old < *now)) {
      events.push_back({EventKind::Exit, old->a, old->b});
      ++old;
    } else if (old == touching_.end() || *now < *old) {
      enters.push_back({EventKind::Enter, now->a, now->b});
      ++now;
    } else {
      stays.push_back({EventKind::Stay, now->a, now->b});
      ++old;
      ++now;
    }
  }
  touching_.swap(scratch_);
  // Leaving one feature for the next within a step reads as "left A, then met B".
  events.insert(events.end(), enters.begin(), enters.end());
  events.insert(events.end(), stays.begin(), stays.end());
  for (const Event& e : events) Deliver(e);
}

void Physics2D::Deliver(const Event& e) {
  if (!Live(e.a.get()) || !Live(e.b.get())) return;
  Send(e, *e.a, *e.b);
  if (!Live(e.a.get()) || !Live(e.b.get())) return;
  Send(e, *e.b, *e.a);
}

void Physics2D::Send(const Event& e, Collider2D& self, Collider2D& other) {
  // Hooks may add, remove or destroy components: walk a snapshot of weak handles.
  std::vector<Ref<Component>> receivers;
  for (const auto& comp : self.gameObject().components()) receivers.emplace_back(comp.get());
  if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
    for (const auto& comp : rb->gameObject().components()) receivers.emplace_back(comp.get());
  for (const Ref<Component>& ref : receivers) {
    if (!Live(e.a.get()) || !Live(e.b.get())) return;
    Component* receiver = ref.get();
    // Like the engine the game was written for, a disabled behaviour still hears its
    // object's triggers; only switching the collider off stops them.
    if (!receiver || receiver->destroyRequested()) continue;
    switch (e.kind) {
      case EventKind::Enter: receiver->OnTriggerEnter2D(other); break;
      case EventKind::Stay: receiver->OnTriggerStay2D(other); break;
      case EventKind::Exit: receiver->OnTriggerExit2D(other); break;
    }
  }
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vec2 world) {
  SyncAll();
  struct Query : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* f) override {
      if (f->TestPoint(point)) hits.push_back(ColliderOf(f));
      return true;
    }
  } query;
  query.point = {world.x, world.y};
  b2AABB box;
  box.lowerBound = query.point;
  box.upperBound = query.point;
  world_->QueryAABB(&query, box);
  auto& hits = query.hits;
  hits.erase(std::remove_if(hits.begin(), hits.end(), [](Collider2D* c) { return !Live(c); }), hits.end());
  std::sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return a->id_ < b->id_; });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  return hits;
}

}  // namespace rp
