#pragma once
// SO_QualityItemBonus: the score bands of the bonus challenge, keyed by quality. In the
// JSON the keys are quality names ("love") or numbers ("3").
#include <map>
#include <memory>
#include <string>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"
#include "core/data/type_of_action.h"

namespace rp {

// One band of points.
struct DataQualityItem {
  int id = 0;
  int minPoint = 0;
  int maxPoint = 0;
  static void Read(const DataNode& node, DataQualityItem& out);
};

class SO_QualityItemBonus : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "score band table";
  std::map<QualityItem, DataQualityItem> datasQuality;

  static std::shared_ptr<SO_QualityItemBonus> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_QualityItemBonus>(res, path, error);
  }
  // A bad key is reported and left out.
  static void Read(const DataNode& node, SO_QualityItemBonus& out);
};

// Name of a quality as written in data ("notGood").
std::string_view ToString(QualityItem quality);

}  // namespace rp
