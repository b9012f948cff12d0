#pragma once
// ScaleObjectDecor: a salon object that grows with its level (a plant on the shelf): after
// a purchase it grows to its level's entry of scaleDecor instead of its own size. At
// start-up it shows its own size, like every object.
#include <memory>

#include "decor/object_decor.h"

namespace rp {

class SO_ScaleDecor;

class ScaleObjectDecor : public ObjectDecor {
 public:
  std::shared_ptr<SO_ScaleDecor> scaleDecor;

  void ScaleToTarget() override;
};

}  // namespace rp
