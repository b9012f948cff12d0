#pragma once
// FeatureRef<I>: a face feature seen through its interface, with a handle on the component
// behind it, so the character never calls into a feature whose object is gone.
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

template <class I>
class FeatureRef {
 public:
  FeatureRef() = default;
  // `feature` must be a Component that implements I (or null).
  explicit FeatureRef(I* feature) : feature_(feature), component_(dynamic_cast<Component*>(feature)) {}

  // The feature, or null when there was none or its component has been destroyed.
  I* get() const { return component_ && !component_->destroyRequested() ? feature_ : nullptr; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  I* feature_ = nullptr;
  Ref<Component> component_;
};

}  // namespace rp
