#pragma once
// Authored content loaded by path from the resources folder.
#include <string>

namespace rp {

class Resources {
 public:
  // Empty root: the built-in resources folder of this build.
  explicit Resources(std::string root);
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

}  // namespace rp
