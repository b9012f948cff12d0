#pragma once
// FirebaseManager: checks the analytics services' dependencies once, when it starts, and
// hands the result to every ISdkFirebase handle among its children (inactive ones too), in
// the order of the children.
#include "common/singleton_dont_destroy.h"

namespace rp {

class FirebaseManager : public SingletonDontDestroy<FirebaseManager> {
 public:
  static constexpr const char* kTypeName = "FirebaseManager";

  void Start() override;
};

}  // namespace rp
