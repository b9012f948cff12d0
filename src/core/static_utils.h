#pragma once
// StaticUtils: small stateless conversions shared by the salon, the mask surfaces and the
// coin texts.
#include <cstdint>
#include <string>

#include "engine/math.h"

namespace rp {

class Camera;
class RectTransform;

class StaticUtils {
 public:
  // Short-number suffixes: the value is the power of 1000 (p: no suffix).
  enum class suffixes : int { p = 0, K = 1, M = 2, B = 3, T = 4, Q = 5 };

  // A canvas point for a world point: the camera's viewport position scaled to the
  // canvas size, relative to the canvas centre. A null camera means the main camera (with
  // no camera at all the answer is the centre).
  static Vec2 WorldToCanvas(const RectTransform& canvas, Vec3 worldPoint, const Camera* camera = nullptr);
  // True when the current pointer (the first touch) is over an element of the UI layer.
  static bool MouseOverUI();
  static bool IsPointerOverUIElement();

  // Short text of an amount: 999 -> "999", 1500 -> "1.5K", 999999 -> "1000K",
  // 1000000 -> "1M". Zero and negative amounts keep their plain text.
  static std::string numberFormat(int64_t money);
};

}  // namespace rp
