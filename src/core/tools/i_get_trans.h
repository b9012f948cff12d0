#pragma once
// IGetTrans: a feature that tells a tool where to work on it.
namespace rp {

class Transform;

class IGetTrans {
 public:
  virtual ~IGetTrans() = default;
  // The transform a tool moves onto.
  virtual Transform& GetTransform() = 0;
};

}  // namespace rp
