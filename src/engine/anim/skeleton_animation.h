#pragma once
// Plays the clips of a SkeletonData on the rig under its GameObject, by clip name. One clip
// plays at a time; playing another puts the parts the old one moved back to their setup
// pose first. Time is the game's scaled time times `timeScale`, so a frozen rig (time scale
// 0) holds its pose mid-clip. Each pass through a clip fires its events once (an event at
// the very start or end included), then the completion: the per-play callback and the
// `completed` channel. A part's colour and sprite act on the part object's SpriteRenderer.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/subject.h"

namespace rp {

class SkeletonData;
class Sprite;
class SpriteRenderer;

class SkeletonAnimation : public Component {
 public:
  std::shared_ptr<SkeletonData> skeletonData;
  std::string animationName;  // clip started when the component wakes ("": none)
  bool loop = false;          // whether that first clip loops
  float timeScale = 1;

  // Starts clip `name` from its start; its pose at time 0 shows at once. `onComplete` runs
  // at the end of every pass until another clip is played. An unknown name is logged and
  // changes nothing (returns false).
  bool Play(const std::string& name, bool loop = false, std::function<void()> onComplete = {});
  // Frozen: time scale 0 (the clip holds where it is); unfrozen: time scale 1.
  void SetFreeze(bool frozen) { timeScale = frozen ? 0.0f : 1.0f; }
  bool frozen() const { return timeScale == 0; }
  // Seconds of a clip; 0 for an unknown name.
  float Duration(const std::string& name) const;
  const std::string& currentClip() const { return current_ ? current_->name : kNone; }
  float time() const { return time_; }
  bool looping() const { return looping_; }
  // True once a clip that does not loop has reached its end.
  bool isComplete() const { return complete_; }
  // Tints a part (a slot): its SpriteRenderer shows `color` times the clip's colour.
  void SetSlotColor(const std::string& partPath, Color color);

  // Named events of the clips, as they are passed.
  Subject<std::string>& events() { return events_; }
  // The clip's name, each time a pass through it ends.
  Subject<std::string>& completed() { return completed_; }

  void Awake() override;
  void Update() override;

 private:
  struct Part {
    std::string path;
    Ref<GameObject> object;
    Ref<SpriteRenderer> renderer;
    Vec3 position, scale;
    Quat rotation;
    Color color;  // the renderer's colour in the setup pose
    std::shared_ptr<Sprite> sprite;
    bool active = true;
    bool slotTinted = false;
    Color slot;                     // the tint set by SetSlotColor
    Color animated = Color::White();  // the clip's colour factor at the last pose
    bool colorAnimated = false;
  };
  static const std::string kNone;

  Part* FindPart(const std::string& path);
  // Puts the parts the current clip moves back to their setup pose.
  void RestoreSetup();
  void ApplyPose();
  void ApplyColor(Part& part);
  // Fires the events with times in [from, to] (from exclusive unless `includeFrom`);
  // false when a handler started another clip.
  bool FireEvents(float from, float to, bool includeFrom);
  bool Complete();

  const AnimationClip* current_ = nullptr;
  std::vector<Part*> trackParts_;  // the part of each track of the current clip (null: missing)
  std::vector<std::unique_ptr<Part>> parts_;
  std::set<std::string> reportedMissing_;
  std::function<void()> onComplete_;
  float time_ = 0;
  bool looping_ = false;
  bool complete_ = false;
  bool passFresh_ = false;  // nothing of the current pass has played yet
  uint64_t playSerial_ = 0;
  Subject<std::string> events_;
  Subject<std::string> completed_;
};

}  // namespace rp
