/*
 * Fills the table from JSON, one set of bands per action kind.
 */
#include "bonus/so_quality_table_bonus.h"

namespace rp {

void SO_QualityTableBonus::Read(const DataNode& node, SO_QualityTableBonus& out) {
  node["dataQualityItem"].ForEachMember([&](const std::string& key, const DataNode& value) {
    std::optional<TypeOfAction> kind = TypeOfActionFromName(key);
    // An unknown kind is reported at its own node and skipped; the other kinds still load.
    if (!kind) {
      value.Error("no action kind named \"" + key + "\"");
      return;
    }
    auto bands = std::make_shared<SO_QualityItemBonus>();
    SO_QualityItemBonus::Read(value, *bands);
    out.dataQualityItem[*kind] = std::move(bands);
  });
}

}  // namespace rp
