#pragma once
// Scales a canvas authored at a reference resolution to the real screen. With
// MatchWidthOrHeight the factor is a log-space blend of the width ratio (match 0) and the
// height ratio (match 1), so a half-way match treats doubling one side like halving the
// other. Expand fits the whole reference into the screen: width on phones taller than the
// reference, height on tablets wider than it.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/enum_table.h"

namespace rp {

enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
inline constexpr EnumEntry<ScreenMatchMode> kScreenMatchModeNames[] = {
    {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight}, {"Expand", ScreenMatchMode::Expand}, {"Shrink", ScreenMatchMode::Shrink}};

}  // namespace rp

template <>
struct rp::EnumNames<rp::ScreenMatchMode> : rp::EnumTable<rp::ScreenMatchMode, rp::kScreenMatchModeNames> {};

namespace rp {

class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 = width, 1 = height

  // Canvas pixels per canvas unit for a screen of that size (1 when either size is zero).
  float ScaleFactorFor(Vec2 screenSize) const;
};

}  // namespace rp
