#pragma once
// SO_PosDecor: where a salon object's picture sits in its place in the room, per level
// (canvas units from the place's anchor point).
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"
#include "engine/math.h"

namespace rp {

class SO_PosDecor : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "salon object positions";
  std::vector<Vec2> PosLocalsDecor;

  static std::shared_ptr<SO_PosDecor> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_PosDecor>(res, path, error);
  }
  static void Read(const DataNode& node, SO_PosDecor& out) { node["PosLocalsDecor"].ReadList(out.PosLocalsDecor); }
};

}  // namespace rp
