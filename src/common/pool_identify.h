#pragma once
// Tags an instance made by a pool with the pool it goes back to. The pool is held weakly:
// an instance that outlives its pool is simply no longer pooled.
#include <memory>

#include "engine/component.h"

namespace rp {

class Pool;

class PoolIdentify : public Component {
 public:
  std::weak_ptr<Pool> pool;
};

}  // namespace rp
