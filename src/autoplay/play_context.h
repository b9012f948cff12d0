#pragma once
// PlayContext: the built-in player's eyes and hand, shared by the per-action strategies.
// It looks at the scene the way a person looks at the screen (where things are drawn,
// which buttons are up and tappable) and acts only through its finger. Gestures are
// routines that run a frame at a time: a tap, a press-and-drag that steers a point of the
// dragged thing (a tool's tip) onto a target, a swipe along a path.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "autoplay/finger.h"
#include "autoplay/play_watchdog.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine/routine.h"

namespace rp {

class Button;
class Camera;
class Collider2D;
class Engine;
class GameObject;
class RectTransform;
class Sprite;
class SpriteRenderer;

class PlayContext {
 public:
  // How far the finger slides in a frame, as a share of the screen height (a brisk swipe).
  static constexpr float kFingerSpeed = 0.035f;

  // `engine` must outlive the context; `seed` drives the random choices (which option is
  // picked, where exactly a button is tapped).
  PlayContext(Engine& engine, unsigned seed);

  Engine& engine() const { return engine_; }
  Finger& finger() { return finger_; }
  PlayWatchdog& watchdog() { return watchdog_; }
  void Progress(std::string what) { watchdog_.Progress(std::move(what)); }
  void Doing(std::string what) { watchdog_.Doing(std::move(what)); }

  // World and screen points through the main camera (the screen origin is bottom-left).
  Vec2 ToScreen(Vec3 world) const;
  Vec3 ToWorld(Vec2 screen) const;
  // The screen in pixels.
  Vec2 screenSize() const;

  // A pick among `count` choices (0 to count - 1), the way a person picks a colour on a
  // whim: driven by the seed, so the same seed makes the same picks.
  size_t Choose(size_t count);

  // A button a person could tap now: shown, interactable and not covered at its centre.
  bool Tappable(const Button* button) const;
  // Centre of a UI element on the screen.
  static Vec2 ScreenCentre(const RectTransform& rect);

  // Waits until the button stands still (slides over), then taps it once if it is still
  // tappable; `what` names it in the progress report.
  Routine Tap(Ref<Button> button, std::string what);
  // Lands the finger on the picture of `object` (the middle of its sprite, or the object's
  // position) unless it is already down.
  void PressOn(GameObject& object);
  // With the finger down, slides it so that the world point `point()` (a point of what the
  // finger drags) comes to `target()`, one step a frame. Ends when the point is within
  // `tolerance` world units of the target, or as soon as `stop()` holds.
  Routine Steer(std::function<Vec3()> point, std::function<Vec3()> target, std::function<bool()> stop,
                float tolerance);
  // Steers `point()` along `path` (world points) in one stroke, ending early when `stop()`.
  Routine SteerAlong(std::function<Vec3()> point, std::vector<Vec3> path, std::function<bool()> stop, float tolerance);
  // Lifts the finger and waits a frame, so that the release is seen.
  Routine Lift();
  // Waits `frames` frames.
  static Routine Frames(int frames);
  // Waits until `condition` holds, checking once a frame (not at all when it holds now).
  //
  // GCC 12 destroys twice a temporary that is converted inside a co_await expression (a
  // lambda turned into a std::function argument, a WaitUntil made in place), which frees
  // what the lambda captured twice. So the player never awaits such a call directly: it
  // makes the routine in a statement of its own (`Routine r = Until(...); co_await r;`).
  static Routine Until(std::function<bool()> condition);

  // Where a dragged tool works: the middle of its trigger collider (the tip), else the
  // tool's own position.
  static Vec3 WorkingPoint(GameObject& tool);
  // The world box of a sprite's visible pixels when drawn at `placement`'s transform (its
  // renderer's box when the picture has none); what a person sees of a layer.
  static Rect VisibleBounds(const Sprite& sprite, const GameObject& placement);

 private:
  Camera* camera() const;

  Engine& engine_;
  Finger finger_;
  PlayWatchdog watchdog_;
  std::mt19937 rng_;
};

}  // namespace rp
