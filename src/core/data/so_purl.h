#pragma once
// SO_Purl: the glitter pieces an eye-shadow pick lays, per side of the face.
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"
#include "engine/math.h"

namespace rp {

class Sprite;

// One glitter piece and where it goes.
struct DataPurl {
  std::shared_ptr<Sprite> spritePurl;
  Vec2 posPurl;
  static void Read(const DataNode& node, DataPurl& out) {
    if (!node.IsObject()) return;
    node["spritePurl"].ReadSprite(out.spritePurl);
    node["posPurl"].Read(out.posPurl);
  }
};

class SO_Purl : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "glitter table";
  std::vector<DataPurl> dataRight;
  std::vector<DataPurl> dataLeft;

  static std::shared_ptr<SO_Purl> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_Purl>(res, path, error);
  }
  static void Read(const DataNode& node, SO_Purl& out) {
    node["dataRight"].ReadList(out.dataRight, DataPurl::Read);
    node["dataLeft"].ReadList(out.dataLeft, DataPurl::Read);
  }
};

}  // namespace rp
