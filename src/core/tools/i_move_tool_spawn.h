#pragma once
// The fly-in of a tool, found by the tool among its own children when it is created.
#include <functional>

namespace rp {

class IMoveToolSpawn {
 public:
  virtual ~IMoveToolSpawn() = default;
  // Flies the tool to its working position; `doneMoveSpawn` (may be empty) runs on arrival,
  // never after the tool has been torn down.
  virtual void MoveWhenSpawn(std::function<void()> doneMoveSpawn) = 0;
};

}  // namespace rp
