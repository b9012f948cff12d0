#pragma once
// SO_DataDecor: the levels of one salon object, in the order they are bought (entry i is
// level i; the list's length is the object's highest level).
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_item_decor.h"
#include "core/data/data_reader.h"
#include "core/data/so_base.h"

namespace rp {

class SO_DataDecor : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "salon object levels";
  TypeDecor typeDecor = TypeDecor::Chair;
  std::vector<DataItemDecor> dataOfTypeDecor;

  int maxLevel() const { return int(dataOfTypeDecor.size()); }
  // Stamps every entry with this object's type and its index.
  void SetData() {
    for (size_t i = 0; i < dataOfTypeDecor.size(); ++i) dataOfTypeDecor[i].SetData(typeDecor, int(i));
  }

  static std::shared_ptr<SO_DataDecor> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_DataDecor>(res, path, error);
  }
  static void Read(const DataNode& node, SO_DataDecor& out) {
    node["typeDecor"].ReadEnum(out.typeDecor, TypeDecorNames(), "salon object");
    node["dataOfTypeDecor"].ReadList(out.dataOfTypeDecor, DataItemDecor::Read);
    out.SetData();
  }
};

}  // namespace rp
