#pragma once
// Every tool the tool box can bring out implements ISpawn on its root object.
namespace rp {

class ISpawn {
 public:
  virtual ~ISpawn() = default;
  // Called once, right after the tool box has created the tool (still inside Spawn).
  virtual void Initialize() = 0;
};

}  // namespace rp
