#pragma once
// TapeTool: the hair band in the player's hand. Its picture is the band of the level's
// band list ("SO_DATA/<level>/DataOption/SO_OptionTape", first pick, first right-side
// picture). After the camera has framed the head it flies in, takes the finger and
// announces itself (the band's place shows its hint). Dragged onto the place it lets go,
// settles there, puts the band on (DoneBrush with Tape: the loose hair goes, the taped-up
// hair shows) and goes; kDelayDone seconds later the action ends.
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/ref.h"

namespace rp {

class Collider2D;
class SpriteRenderer;
class Tape;

class TapeTool : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kCameraWait = 1.05f;  // seconds from Initialize to the fly-in
  static constexpr float kApproach = 0.25f;    // seconds to settle on the band's place
  static constexpr float kDelayDone = 1.0f;    // seconds from the band put on to the action's end

  Ref<Collider2D> _collider;      // its trigger
  Ref<SpriteRenderer> spriteTape;  // its picture, found among the children

  // Takes the level's band picture, frames the head and flies in after kCameraWait.
  void Initialize() override;
  // Counts the band's place on the head.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Settles on `target`, then `callBack` puts the band on.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

 protected:
  // Finds the trigger and the picture, switches the drag off.
  void AwakeTool() override;

 private:
  void TakeBandPicture();
  void Arrive();

  bool arrived_ = false;
  Ref<Tape> band_;  // the band's place it was put on
};

}  // namespace rp
