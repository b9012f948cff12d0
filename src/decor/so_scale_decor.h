#pragma once
// SO_ScaleDecor: the size a growing salon object reaches at each level.
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"

namespace rp {

class SO_ScaleDecor : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "salon object scales";
  std::vector<float> ScalesDecor;

  static std::shared_ptr<SO_ScaleDecor> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_ScaleDecor>(res, path, error);
  }
  static void Read(const DataNode& node, SO_ScaleDecor& out) { node["ScalesDecor"].ReadList(out.ScalesDecor); }
};

}  // namespace rp
