#pragma once
// ObjectMakeUp: the base of the face features the tools work on.
#include "engine/component.h"

namespace rp {

class ObjectMakeUp : public Component {
 public:
  bool doneObject = false;  // the feature has reached its finished look

  // Abstract: only concrete features are placed in templates.
  ~ObjectMakeUp() override = 0;
};

}  // namespace rp
