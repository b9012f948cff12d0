#pragma once
// SO_Base: the common base of the game's authored data assets. Assets are read-only
// content, loaded by path and held by whoever loaded them.
namespace rp {

class SO_Base {
 public:
  virtual ~SO_Base() = default;
};

}  // namespace rp
