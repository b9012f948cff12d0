/*
 * Turns the members of a JSON object into score bands keyed by quality, and reports the keys it
 * cannot use.
 */
#include "core/data/so_quality_item_bonus.h"

#include <array>
#include <charconv>

namespace rp {

namespace {
// The position is the enum value, so the order must match QualityItem: "love" sits at 3.
constexpr std::array<std::string_view, 4> kQualityNames = {"bad", "notGood", "ok", "love"};

std::optional<QualityItem> QualityFromKey(const std::string& key) {
  for (size_t i = 0; i < kQualityNames.size(); ++i)
    if (kQualityNames[i] == key) return QualityItem(i);
  int number = -1;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The end check makes the whole key count: "3" gives love, while "3x", "4", "-1" and an empty
  // key give nullopt.
  if (ec == std::errc() && end == key.data() + key.size() && number >= 0 && number < int(kQualityNames.size()))
    return QualityItem(number);
  return std::nullopt;
}
}  // namespace

std::string_view ToString(QualityItem quality) {
  int i = int(quality);
  return i >= 0 && i < int(kQualityNames.size()) ? kQualityNames[i] : std::string_view("?");
}

void DataQualityItem::Read(const DataNode& node, DataQualityItem& out) {
  if (!node.IsObject()) return;
  node["id"].Read(out.id);
  node["minPoint"].Read(out.minPoint);
  node["maxPoint"].Read(out.maxPoint);
}

void SO_QualityItemBonus::Read(const DataNode& node, SO_QualityItemBonus& out) {
  node["datasQuality"].ForEachMember([&](const std::string& key, const DataNode& value) {
    auto quality = QualityFromKey(key);
    if (!quality) {
      value.Error("no QualityItem named \"" + key + "\"");
      return;
    }
    // A name and a number can mean the same quality, such as "love" and "3"; the band met first
    // stays.
    if (out.datasQuality.count(*quality)) {
      value.Error("the quality " + std::string(ToString(*quality)) + " is given twice");
      return;
    }
    DataQualityItem::Read(value, out.datasQuality[*quality]);
  });
}

}  // namespace rp
