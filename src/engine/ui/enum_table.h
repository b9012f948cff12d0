#pragma once
// Names for an enum from one table, so a header can let templates write "MiddleCenter"
// as well as 4:
//   inline constexpr EnumEntry<TextAnchor> kTextAnchorNames[] = {{"UpperLeft", TextAnchor::UpperLeft}, ...};
//   template <> struct rp::EnumNames<rp::TextAnchor> : rp::EnumTable<rp::TextAnchor, rp::kTextAnchorNames> {};
// Numbers outside the table are refused.
#include <optional>
#include <string_view>

#include "engine/enum_names.h"

namespace rp {

template <class E>
struct EnumEntry {
  std::string_view name;
  E value;
};

template <class E, const auto& kTable>
struct EnumTable {
  static std::optional<E> FromName(std::string_view name) {
    for (const EnumEntry<E>& e : kTable)
      if (e.name == name) return e.value;
    return std::nullopt;
  }
  static std::optional<E> FromInt(int value) {
    for (const EnumEntry<E>& e : kTable)
      if (int(e.value) == value) return e.value;
    return std::nullopt;
  }
};

}  // namespace rp
