#pragma once
// SO_PosLocalMakeUp: where a feature's picture sits for each pick; entry i of each side
// serves the pick with id i. (The editor's world-to-canvas conversion of these points is
// an authoring step and has no place in the game.)
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"
#include "engine/math.h"

namespace rp {

// The positions for one pick; entry 0 is the one used for placement.
struct DataPosLocalMakeUp {
  std::vector<Vec2> ListPosLocals;
  static void Read(const DataNode& node, DataPosLocalMakeUp& out) {
    if (node.IsObject()) node["ListPosLocals"].ReadList(out.ListPosLocals);
  }
};

class SO_PosLocalMakeUp : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "position table";
  std::vector<DataPosLocalMakeUp> _dataRight;
  std::vector<DataPosLocalMakeUp> _dataLeft;

  // Point `index` of entry `id` of the right (`isRight`) or left side, or null when the
  // table has no such point.
  const Vec2* Point(bool isRight, int id, size_t index) const {
    const std::vector<DataPosLocalMakeUp>& side = isRight ? _dataRight : _dataLeft;
    if (id < 0 || size_t(id) >= side.size() || index >= side[size_t(id)].ListPosLocals.size()) return nullptr;
    return &side[size_t(id)].ListPosLocals[index];
  }

  static std::shared_ptr<SO_PosLocalMakeUp> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_PosLocalMakeUp>(res, path, error);
  }
  static void Read(const DataNode& node, SO_PosLocalMakeUp& out) {
    node["_dataRight"].ReadList(out._dataRight, DataPosLocalMakeUp::Read);
    node["_dataLeft"].ReadList(out._dataLeft, DataPosLocalMakeUp::Read);
  }
};

}  // namespace rp
