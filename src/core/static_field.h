#pragma once
// StaticField: game-wide values loaded lazily and held for the life of the engine.
#include <memory>

namespace rp {

class Engine;
class SO_DataMoney;

class StaticField {
 public:
  // The coin amounts ("SO_DATA/DataMoney"), loaded on first read and then held. While the
  // asset is missing every read tries again (the error is logged once); null until then.
  static std::shared_ptr<SO_DataMoney> DataMoney();
  // The same for a given engine (the one above uses the current engine).
  static std::shared_ptr<SO_DataMoney> DataMoney(Engine& engine);
};

}  // namespace rp
