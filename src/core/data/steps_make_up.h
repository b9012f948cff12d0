#pragma once
// The script of one level: its steps in order, each a list of action kinds in order.
// Held by the level's character.
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"
#include "core/data/type_of_action.h"

namespace rp {

// The actions of one step, in order.
struct Step {
  std::vector<TypeOfAction> ListActions;
  // An entry that is not an action kind is reported and left out: it cannot be played.
  static void Read(const DataNode& node, Step& out);
};

class StepsMakeUp : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "level script";
  std::vector<Step> ListStepsMakeUp;

  static std::shared_ptr<StepsMakeUp> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<StepsMakeUp>(res, path, error);
  }
  static void Read(const DataNode& node, StepsMakeUp& out);
};

}  // namespace rp
