#include "core/static_utils.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"

namespace rp {

namespace {
constexpr const char* kSuffixNames[] = {"", "K", "M", "B", "T", "Q"};

// Rounds to 2 decimals the way the game's number texts always have: scale, round half to
// even, scale back.
double RoundTo2(double v) { return std::nearbyint(v * 100.0) / 100.0; }

// Shortest text that reads back as the same double; without exponent, since the values
// here have at most 2 decimals and stay below 10^4.
std::string ShortestText(double v) { return fmt::format("{}", v); }
}  // namespace

Vec2 StaticUtils::WorldToCanvas(const RectTransform& canvas, Vec3 worldPoint, const Camera* camera) {
  if (!camera) camera = Camera::main(canvas.engine());
  if (!camera) return {};
  const Vec3 v = camera->WorldToViewportPoint(worldPoint);
  const Rect r = canvas.rect();
  return {v.x * r.w - r.w / 2, v.y * r.h - r.h / 2};
}

bool StaticUtils::MouseOverUI() {
  Engine* engine = Engine::Current();
  return engine && UiEventSystem::Of(*engine).IsPointerOverUI();
}

bool StaticUtils::IsPointerOverUIElement() { return MouseOverUI(); }

std::string StaticUtils::numberFormat(int64_t money) {
  std::string text = std::to_string(money);
  const double amount = double(money);
  for (int a = int(suffixes::p); a <= int(suffixes::Q); ++a) {
    const double d = std::pow(10.0, 3 * a);
    if (d > amount) break;
    text = ShortestText(RoundTo2(amount / d)) + kSuffixNames[a];
  }
  return text;
}

}  // namespace rp
