#pragma once
// KGuid: random (version 4) GUIDs in the standard 36-character form
// ("3f2b8c1e-9d4a-4e6b-8f1a-2c3d4e5f6a7b"). Any thread.
#include <string>

namespace kovrin {

class KGuid {
 public:
  static std::string NewGuid();
};

}  // namespace kovrin
