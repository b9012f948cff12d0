#pragma once
// SO_DiffMakeUp: pick ids that the eye-shadow feature handles in its own way.
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"

namespace rp {

class SO_DiffMakeUp : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "pick id list";
  std::vector<int> _dataDiffMakeUp;  // pick ids the eye-shadow feature treats differently

  static std::shared_ptr<SO_DiffMakeUp> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_DiffMakeUp>(res, path, error);
  }
  static void Read(const DataNode& node, SO_DiffMakeUp& out) {
    node["_dataDiffMakeUp"].ReadList(out._dataDiffMakeUp);
  }
};

}  // namespace rp
