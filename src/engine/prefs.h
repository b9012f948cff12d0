#pragma once
// The key-value preference store, one JSON file in the data folder, written atomically.
#include <string>

namespace rp {

class Prefs {
 public:
  explicit Prefs(std::string dataDir);
  const std::string& dataDir() const { return dataDir_; }

 private:
  std::string dataDir_;
};

}  // namespace rp
