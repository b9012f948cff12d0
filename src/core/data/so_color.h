#pragma once
// SO_Color: the colour steps of a brush (eye shadow, brows, blush, contour, lip, masks).
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"

namespace rp {

class SO_Color : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "colour list";
  std::vector<Color> ListColor;  // one colour per stroke step

  static std::shared_ptr<SO_Color> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_Color>(res, path, error);
  }
  static void Read(const DataNode& node, SO_Color& out) {
    node["ListColor"].ReadList(out.ListColor);
  }
};

}  // namespace rp
