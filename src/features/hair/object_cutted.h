#pragma once
// ObjectCutted: one piece of beard or hair the hair scissors cut off. Its trigger (on the
// piece or among its children) stays off until its group may be cut. Dropped once: it tells
// its group (beCutting), its trigger goes off, it tips over by kTipAngle degrees, falls
// to kBelowView units under the bottom of the view with a soft ease and goes.
#include <functional>

#include "engine/component.h"
#include "engine/ref.h"
#include "features/hair/i_hair_features.h"

namespace rp {

class Collider2D;

class ObjectCutted : public Component, public IObjectCutted {
 public:
  static constexpr float kTipAngle = -10;   // degrees about z once it has tipped over
  static constexpr float kTipTime = 0.5f;   // seconds of the tip
  static constexpr float kFallTime = 1.0f;  // seconds of the fall
  static constexpr float kBelowView = 2.0f;  // how far under the view's bottom it falls

  Ref<Collider2D> _collider;         // its trigger, off at first
  std::function<void()> beCutting;   // set by its group: what a cut tells the group

  // Takes its trigger and switches it off.
  void Awake() override;
  // Falls off (only the first call counts).
  void Drop() override;
  // Arms or disarms its trigger.
  void ActiveCollider(bool _on);
  // True once it has been cut.
  bool dropped() const { return dropped_; }

 private:
  bool dropped_ = false;
};

}  // namespace rp
