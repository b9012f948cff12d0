/*
 * Turns a JSON object into a map from action kind to option list and looks lists up in it. Each
 * member passes through key parsing, a duplicate check and value loading; a failure at any stage
 * skips only that member.
 */
#include "core/data/data_option_char.h"

#include <charconv>

namespace rp {

namespace {
std::optional<TypeOfAction> KindFromKey(const std::string& key) {
  if (auto kind = TypeOfActionFromName(key)) return kind;
  int number = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The whole key must be digits: "24" passes, while "24a" stops early and is refused.
  if (ec == std::errc() && end == key.data() + key.size()) return TypeOfActionFromInt(number);
  return std::nullopt;
}
}  // namespace

void ReadOptionsByKind(const DataNode& node, OptionsByKind& out) {
  node.ForEachMember([&](const std::string& key, const DataNode& value) {
    auto kind = KindFromKey(key);
    if (!kind) {
      value.Error("no action kind named \"" + key + "\"");
      return;
    }
    // Compared after parsing, so a name and its number count as the same kind; the entry met first
    // stays.
    if (out.count(*kind)) {
      value.Error("the kind " + std::string(ToString(*kind)) + " is given twice");
      return;
    }
    std::shared_ptr<SO_Option> list;
    if (value.json()->is_object()) {
      list = std::make_shared<SO_Option>();
      SO_Option::Read(value, *list);
    } else if (value.json()->is_string()) {
      value.ReadAsset(list);
    } else {
      value.Error("expected an option list or the resource path of one");
    }
    // Still null after a failed load or an empty path, and then the kind stays absent.
    if (list) out.emplace(*kind, std::move(list));
  });
}

std::shared_ptr<SO_Option> FindOptions(const OptionsByKind& options, TypeOfAction kind) {
  auto it = options.find(kind);
  return it == options.end() ? nullptr : it->second;
}

}  // namespace rp
