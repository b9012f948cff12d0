/*
 * Names the decor types and fills a decor item from its JSON node, field by field.
 */
#include "core/data/data_item_decor.h"

#include <array>

namespace rp {

namespace {
// Indexed by the enum's value, so the order must follow TypeDecor.
constexpr std::array<std::string_view, kTypeDecorCount> kNames = {"Chair", "Table", "Mirror", "Lamp", "Shelf"};
}

std::string_view ToString(TypeDecor type) {
  int i = int(type);
  return i >= 0 && i < kTypeDecorCount ? kNames[i] : std::string_view("?");
}

std::span<const std::string_view> TypeDecorNames() { return kNames; }

void DataItemDecor::Read(const DataNode& node, DataItemDecor& out) {
  // A missing node leaves the item untouched without an error.
  if (!node.IsObject()) return;
  node["spriteObject"].ReadSprite(out.spriteObject);
  node["icon"].ReadSprite(out.icon);
  node["rate"].Read(out.rate);
  node["money"].Read(out.money);
}

}  // namespace rp
