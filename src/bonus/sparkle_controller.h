#pragma once
// SparkleController: the sparkle burst over the bonus tray when a pick is applied: a copy of
// one of its sparkle templates, picked at random, at the controller's place, which plays
// and then removes itself.
#include <memory>
#include <vector>

#include "engine/component.h"

namespace rp {

class Template;

class SparkleController : public Component {
 public:
  static constexpr float kSparkleLife = 1.2f;  // seconds a copy lives

  std::vector<std::shared_ptr<Template>> ListSparkle;

  void SpawnSparkle();
};

}  // namespace rp
