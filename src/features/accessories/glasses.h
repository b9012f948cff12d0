#pragma once
// Glasses: the glasses she arrives with, the one accessory the player works. They ignore
// touches until the level reaches its glasses action (ActiveTool with Glasses): then the
// swipe hint shows and they wait for a stroke upwards. On every move of the first touch
// they measure it from where that touch began; a stroke that ends level with or above its
// start and is at least minDistance screen pixels long takes them off: they rise by
// kRise units and fade out over kFlyTime, the sound plays, and then the level moves on to
// its next action. A touch whose beginning they did not see (a finger held down since an
// earlier action) never counts.
#include "core/tools/object_make_up.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "features/accessories/i_glass.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class Glasses : public ObjectMakeUp, public IGlass {
 public:
  static constexpr float kRise = 5.0f;     // world units they fly up
  static constexpr float kFlyTime = 1.0f;  // seconds of the fly-off and the fade
  static constexpr const char* kSound = "remove_glass";

  Ref<GameObject> tutorial;     // the swipe hint
  float minDistance = 150;      // least stroke, in screen pixels
  Ref<SpriteRenderer> glasses;  // the glasses picture, on their own object
  bool doneCheck = true;        // touches are ignored (before the action and after the swipe)
  Vec2 touchStartPos;           // where the current touch began (screen pixels)

  // Takes the picture and listens for the glasses action.
  void Awake() override;
  // Runs the swipe check while waiting for it.
  void Update() override;
  void ForceFinish() override;

  // Whether the first touch in its `phase` at `position` makes a swipe: a touch that begins
  // is remembered; a move of a touch seen beginning counts when it is level with or above
  // the start and long enough.
  bool CheckSwipe(TouchPhase phase, Vec2 position);

 private:
  void WaitForSwipe();
  // The swipe counted: the fly-off, then the next action.
  void AnimDisabled();

  bool touchSeen_ = false;  // the current touch began while the glasses were waiting
};

}  // namespace rp
