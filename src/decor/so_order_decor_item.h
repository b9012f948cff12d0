#pragma once
// SO_OrderDecorItem: which salon object each item button of the decor panel offers, in
// button order.
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_item_decor.h"
#include "core/data/data_reader.h"
#include "core/data/so_base.h"

namespace rp {

class SO_OrderDecorItem : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "salon button order";
  std::vector<TypeDecor> OrderDecorItem;

  static std::shared_ptr<SO_OrderDecorItem> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_OrderDecorItem>(res, path, error);
  }
  static void Read(const DataNode& node, SO_OrderDecorItem& out) {
    node["OrderDecorItem"].ReadList(out.OrderDecorItem, [](const DataNode& e, TypeDecor& type) {
      e.ReadEnum(type, TypeDecorNames(), "salon object");
    });
  }
};

}  // namespace rp
