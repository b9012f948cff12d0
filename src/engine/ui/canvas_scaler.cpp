/*
 * Turns the two screen-to-reference ratios into one scale factor, rejecting sizes that would break
 * the division or the logarithm.
 */
#include "engine/ui/canvas_scaler.h"

namespace rp {

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
  if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float byWidth = screenSize.x / referenceResolution.x;
  float byHeight = screenSize.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  float match = Clamp01(matchWidthOrHeight);
  // Ratios 1 and 4 at match 0.5 have logs 0 and 2, which blend to 1 and give factor 2.
  return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), match));
}

}  // namespace rp
