#pragma once
// Option lists keyed by action kind: DataOptionChar holds every option list of one level,
// SO_DataBonus those of one bonus challenge. In the JSON the keys are kind names ("Lip")
// or numbers ("24"); each value is an option list written in place or the resource path
// of one (shared with everyone else who loads that path).
#include <map>
#include <memory>
#include <string>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"
#include "core/data/so_option.h"
#include "core/data/type_of_action.h"

namespace rp {

using OptionsByKind = std::map<TypeOfAction, std::shared_ptr<SO_Option>>;

// Reads a kind-to-option-list object; a bad key or value is reported and left out.
void ReadOptionsByKind(const DataNode& node, OptionsByKind& out);
// The list of that kind, or null when the asset has none.
std::shared_ptr<SO_Option> FindOptions(const OptionsByKind& options, TypeOfAction kind);

class DataOptionChar : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "option table";
  OptionsByKind data;

  std::shared_ptr<SO_Option> Get(TypeOfAction kind) const { return FindOptions(data, kind); }

  static std::shared_ptr<DataOptionChar> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<DataOptionChar>(res, path, error);
  }
  static void Read(const DataNode& node, DataOptionChar& out) { ReadOptionsByKind(node["data"], out.data); }
};

class SO_DataBonus : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "bonus option table";
  OptionsByKind _dataBonus;

  std::shared_ptr<SO_Option> Get(TypeOfAction kind) const { return FindOptions(_dataBonus, kind); }

  static std::shared_ptr<SO_DataBonus> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_DataBonus>(res, path, error);
  }
  static void Read(const DataNode& node, SO_DataBonus& out) { ReadOptionsByKind(node["_dataBonus"], out._dataBonus); }
};

}  // namespace rp
