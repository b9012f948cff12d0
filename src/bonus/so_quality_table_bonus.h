#pragma once
// SO_QualityTableBonus: the quality bands of one bonus doll, per kind: which option of the
// kind's list is bad, not good, ok or loved, and the points each is worth. In the JSON:
// {"dataQualityItem": {"Lip": {"datasQuality": {"love": {"id": 2, "minPoint": 50, "maxPoint": 80}, ...}}}}.
#include <map>
#include <memory>
#include <string>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"
#include "core/data/so_quality_item_bonus.h"
#include "core/data/type_of_action.h"

namespace rp {

class SO_QualityTableBonus : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "bonus quality table";
  std::map<TypeOfAction, std::shared_ptr<SO_QualityItemBonus>> dataQualityItem;

  static std::shared_ptr<SO_QualityTableBonus> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_QualityTableBonus>(res, path, error);
  }
  static void Read(const DataNode& node, SO_QualityTableBonus& out);
};

}  // namespace rp
