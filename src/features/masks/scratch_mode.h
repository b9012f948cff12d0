#pragma once
// ScratchMode: how a paint pass treats its layer. The mask holds how much of each texel is
// hidden (0 shown, 1 hidden); Erase starts shown and the brush hides, Restore starts hidden
// and the brush reveals.
#include <optional>
#include <string_view>

#include "engine/enum_names.h"

namespace rp {

enum class ScratchMode {
  Erase = 0,    // foam, stubble, a hair patch: brushing removes the layer
  Restore = 1,  // blush, lipstick, foundation: brushing paints the layer in
};

}  // namespace rp

// Templates may name the mode ("Restore") as well as give its number.
template <>
struct rp::EnumNames<rp::ScratchMode> {
  static std::optional<rp::ScratchMode> FromName(std::string_view name) {
    if (name == "Erase") return rp::ScratchMode::Erase;
    if (name == "Restore") return rp::ScratchMode::Restore;
    return std::nullopt;
  }
  static std::optional<rp::ScratchMode> FromInt(int value) {
    if (value < 0 || value > 1) return std::nullopt;
    return rp::ScratchMode(value);
  }
};
