#pragma once
// SO_ProgressIcon: the level's progress pictures, one per number of finished steps.
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"

namespace rp {

class Sprite;

class SO_ProgressIcon : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "progress picture list";
  std::vector<std::shared_ptr<Sprite>> ListIconProgress;  // indexed by finished steps

  static std::shared_ptr<SO_ProgressIcon> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_ProgressIcon>(res, path, error);
  }
  static void Read(const DataNode& node, SO_ProgressIcon& out) {
    node["ListIconProgress"].ReadList(out.ListIconProgress, [](const DataNode& e, std::shared_ptr<Sprite>& s) { e.ReadSprite(s); });
  }
};

}  // namespace rp
