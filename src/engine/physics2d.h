#pragma once
// 2-D trigger physics over Box2D. Colliders are sensor bodies in a world without gravity;
// the frame loop steps it once per fixed step, after FixedUpdate. Before each step every
// enabled collider's body is put where its object's transform is (only those whose
// transform or shape changed); after the step the touching pairs are compared with those
// of the previous step and the trigger hooks run, outside Box2D's callbacks:
// every Exit2D first, then Enter2D, then Stay2D (a pair gets Stay2D from the step after its
// Enter2D), each on every component of both objects (and of the object holding the
// attached Rigidbody2D, when that is another one), with the other side's collider.
// A collider that is disabled, deactivated or destroyed leaves its pairs silently (no
// Exit2D on either side); enabling it where it overlaps raises Enter2D. Events still queued
// for a collider that a hook disabled or destroyed are dropped.
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/physics/collider2d.h"

class b2World;

namespace rp {

class Engine;

class Physics2D {
 public:
  // The engine is not kept: colliders reach the world through their own engine.
  explicit Physics2D(Engine& engine);
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;
  // Colliders still alive lose their bodies with the world.
  ~Physics2D();

  // Steps the world by one fixed step and delivers the trigger events.
  void Step(float dt);
  // Enabled colliders whose shape contains the world point, in creation order.
  std::vector<Collider2D*> OverlapPoint(Vec2 world);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  struct Pair {
    uint64_t idA = 0, idB = 0;  // idA < idB
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    bool operator==(const Pair& o) const { return idA == o.idA && idB == o.idB; }
  };
  enum class EventKind { Enter, Stay, Exit };
  struct Event {
    EventKind kind;
    Ref<Collider2D> a, b;
  };

  // Collider hooks: the body joins the world (created on first use), leaves it, or goes.
  void Enable(Collider2D& c);
  void Disable(Collider2D& c);
  void Remove(Collider2D& c);
  // Re-reads the attached Rigidbody2D of a collider that has a body (its type may change).
  void RefreshBodyType(Collider2D& c);
  // Places the body at the transform and rebuilds its fixtures when scale or shape changed.
  void Sync(Collider2D& c);
  void SyncAll();  // every enabled collider
  // Drops c's pairs without an Exit (it was switched off or destroyed).
  void ForgetPairs(const Collider2D& c);
  // The colliders touching after a step, sorted, one pair per two colliders.
  void CollectTouching(std::vector<Pair>& out);
  // Both sides of an event, for as long as both colliders still take part.
  void Deliver(const Event& e);
  // One side of an event: every receiver of `self` hears about `other`.
  void Send(const Event& e, Collider2D& self, Collider2D& other);

  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> active_;  // colliders whose body is in the world, enabled
  std::vector<Pair> touching_;       // sorted: pairs touching after the last step
  std::vector<Pair> scratch_;
  uint64_t nextId_ = 1;
};

}  // namespace rp
