/*
 * Turns what is drawn in the scene into finger movements. Buttons are judged by their screen
 * rectangle and a raycast, dragged things by a world point that is converted through the main
 * camera. The gestures are coroutines that share one finger and give up a frame between steps, so
 * the game can react before the next step is worked out. PressOn has to come before Steer or
 * SteerAlong, and Lift ends the stroke.
 */
#include "autoplay/play_context.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"

namespace rp {

namespace {

// A pixel this opaque or more is one a person sees.
constexpr uint8_t kSeenAlpha = 32;
// Frames a button must stand still before it is tapped.
constexpr int kStillFrames = 2;

}  // namespace

PlayContext::PlayContext(Engine& engine, unsigned seed) : engine_(engine), finger_(engine), rng_(seed) {}

// A count of 0 also gives 0, which is no valid index, so callers check for an empty list
// themselves.
size_t PlayContext::Choose(size_t count) { return count == 0 ? 0 : size_t(rng_() % count); }

Camera* PlayContext::camera() const { return Camera::main(engine_); }

// Without a main camera the world x and y pass through unchanged, and ToWorld does the same in
// reverse.
Vec2 PlayContext::ToScreen(Vec3 world) const {
  Camera* cam = camera();
  return cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
}

Vec3 PlayContext::ToWorld(Vec2 screen) const {
  Camera* cam = camera();
  if (!cam) return Vec3{screen};
  Vec3 p = cam->ScreenToWorldPoint(Vec3{screen, 0});
  return {p.x, p.y, 0};
}

Vec2 PlayContext::screenSize() const {
  Camera* cam = camera();
  const Vec2i size = cam ? cam->pixelSize() : engine_.config().windowSize;
  return {float(size.x), float(size.y)};
}

Vec2 PlayContext::ScreenCentre(const RectTransform& rect) { return rect.screenRect().Center(); }

// The raycast at the centre may hit the button itself or something beneath it in the hierarchy,
// such as its label. Anything else on top means the button is covered.
bool PlayContext::Tappable(const Button* button) const {
  if (!button || button->destroyRequested() || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
  const RectTransform* rect = button->gameObject().GetComponent<RectTransform>();
  if (!rect) return false;
  GameObject* top = UiEventSystem::Of(engine_).RaycastTop(ScreenCentre(*rect));
  if (!top) return false;
  const Transform& own = button->transform();
  return &top->transform() == &own || top->transform().IsChildOf(&own);
}

// Ends without a tap or a progress report when the button disappears or cannot be tapped once it
// is still, so callers must check the outcome themselves.
Routine PlayContext::Tap(Ref<Button> button, std::string what) {
  int still = 0;
  Vec2 last = button && button->gameObject().GetComponent<RectTransform>()
                  ? ScreenCentre(*button->gameObject().GetComponent<RectTransform>())
                  : Vec2{};
  while (still < kStillFrames) {
    co_await NextFrame{};
    const Button* b = button.get();
    const RectTransform* rect = b ? b->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rect) co_return;
    const Vec2 now = ScreenCentre(*rect);
    // A move of half a pixel or more starts the count again, so the still frames have to be
    // consecutive.
    still = Vec2::Distance(now, last) < 0.5f ? still + 1 : 0;
    last = now;
  }
  // Asked only after the wait, since the button may have been covered or disabled while it slid.
  if (!Tappable(button.get())) co_return;
  // Somewhere in the middle half of the button, as a thumb lands.
  const Rect r = button->gameObject().GetComponent<RectTransform>()->screenRect();
  // A button 200 pixels wide centred at x 400 is tapped somewhere between 350 and 450.
  std::uniform_real_distribution<float> spread(-0.25f, 0.25f);
  const Vec2 at{r.Center().x + spread(rng_) * r.w, r.Center().y + spread(rng_) * r.h};
  finger_.Press(at);
  // Press and release fall on separate frames, so that each can be noticed.
  co_await NextFrame{};
  finger_.Release();
  co_await NextFrame{};
  Progress("tapped " + what);
}

void PlayContext::PressOn(GameObject& object) {
  if (finger_.down()) return;
  const SpriteRenderer* picture = object.GetComponentInChildren<SpriteRenderer>();
  const Vec3 grip = picture && picture->sprite ? Vec3{VisibleBounds(*picture->sprite, picture->gameObject()).Center()}
                                               : object.transform().position();
  finger_.Press(ToScreen(grip));
}

// Both points are read again each frame, so a moving target is followed and any lag of the dragged
// thing is corrected. The caller cannot tell from the return whether the target was reached or
// `stop` ended it.
Routine PlayContext::Steer(std::function<Vec3()> point, std::function<Vec3()> target, std::function<bool()> stop,
                           float tolerance) {
  while (true) {
    if (stop && stop()) co_return;
    const Vec3 p = point(), t = target();
    if (Vec2::Distance(p.xy(), t.xy()) <= tolerance) co_return;
    // The dragged thing keeps its distance from the finger as it was when last applied,
    // so the finger goes where the target is, less that distance.
    const Vec3 applied = ToWorld(engine_.input().mousePosition());
    // Along one axis: with the point at 5, the finger applied at 3 and the target at 9, the finger
    // is sent to 7, and the point moves on by the same 4.
    const Vec2 want = ToScreen(Vec3{t.xy() - (p.xy() - applied.xy())});
    const Vec2 from = finger_.position();
    const float step = kFingerSpeed * screenSize().y;
    const Vec2 d = want - from;
    const float len = d.Length();
    // On a screen 1000 pixels high a step is 35, so 100 pixels take three frames. The last step
    // lands exactly on the goal, which also avoids dividing by a zero length.
    finger_.MoveTo(len <= step ? want : from + d * (step / len));
    co_await NextFrame{};
  }
}

Routine PlayContext::SteerAlong(std::function<Vec3()> point, std::vector<Vec3> path, std::function<bool()> stop,
                                float tolerance) {
  for (const Vec3& waypoint : path) {
    // Steer also returns when stopped, so the question is put again before the next leg begins.
    if (stop && stop()) co_return;
    Routine leg = Steer(point, [waypoint] { return waypoint; }, stop, tolerance);
    co_await leg;
  }
}

Routine PlayContext::Lift() {
  finger_.Release();
  co_await NextFrame{};
}

// A count of zero or less returns without waiting a frame.
Routine PlayContext::Frames(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
}

Routine PlayContext::Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame{};
}

Vec3 PlayContext::WorkingPoint(GameObject& tool) {
  if (Collider2D* tip = tool.GetComponentInChildren<Collider2D>()) return Vec3{tip->bounds().Center()};
  return tool.transform().position();
}

// Scans the alpha for the smallest box around the visible pixels, then places it in the world.
// maxX stays at -1 when no pixel is opaque enough, and the whole content box is used instead.
Rect PlayContext::VisibleBounds(const Sprite& sprite, const GameObject& placement) {
  const AlphaView alpha = sprite.alpha();
  int minX = alpha.width, minY = alpha.height, maxX = -1, maxY = -1;
  for (int y = 0; y < alpha.height; ++y)
    for (int x = 0; x < alpha.width; ++x)
      if (alpha.At(x, y) >= kSeenAlpha) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  const Rect local = sprite.localBounds();  // the content, which the alpha covers
  // Example: a picture 100 rows high at 100 pixels per unit, visible in rows 10 to 29, gives a box
  // 0.2 high whose bottom is 0.7 above the content's bottom.
  const float unit = 1.0f / sprite.pixelsPerUnit();
  // Rows run from the top of the picture.
  const Rect seen = maxX < 0 ? local
                             : Rect{local.x + float(minX) * unit, local.y + local.h - float(maxY + 1) * unit,
                                    float(maxX - minX + 1) * unit, float(maxY - minY + 1) * unit};
  const Transform& t = placement.transform();
  Vec3 a = t.TransformPoint({seen.x, seen.y, 0}), b = t.TransformPoint({seen.x + seen.w, seen.y + seen.h, 0});
  // A mirrored placement swaps the corners; taking the minimum and the absolute size keeps width
  // and height positive.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace rp
