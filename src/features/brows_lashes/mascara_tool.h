#pragma once
// MascaraTool: the mascara wand. Its rig has one clip per mascara pick, "mas" followed by
// the pick id + 1 ("mas3" for pick 2). After the pick it flies in and plays that clip; at
// the clip's "glue" event it holds still mid-clip, the next eye's mascara becomes due and
// the player brings the wand onto that closed lid. The first contact with a mascara (and
// only a mascara) settles the wand on the lid, lays the mascara and lets the clip play on
// to its end. Then it turns round (mirrored) for the other eye and comes again; after the
// second pass both eyes' mascara shows, the final pick opens and the wand goes.
#include <string>

#include "core/data/so_option.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/ref.h"

namespace rp {

class SkeletonAnimation;

class MascaraTool : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kApproachWait = 0.5f;  // seconds before each fly-in
  static constexpr float kSettleTime = 0.25f;   // seconds onto the lid
  static constexpr const char* kClipPrefix = "mas";

  Ref<SkeletonAnimation> skeleton;  // its rig
  int idMas = 0;                    // the pick id + 1: the number of its clip
  std::string gluEvent = "glue";    // the clip event at which it waits for the lid

  // The clip of a pick: "mas" followed by the pick id + 1.
  static std::string ClipOf(int _idMas) { return kClipPrefix + std::to_string(_idMas); }

  // Frames the face, drag off, rig frozen.
  void Initialize() override;

  // Counts a contact with a mascara only, while it waits at the glue event.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Settles on the lid, lays the mascara (`callBack`), plays on, with a light tap.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

  // Waiting at the glue event for the lid.
  bool waiting() const { return waiting_; }

 protected:
  // Listens for the pick and to its rig's events.
  void AwakeTool() override;

 private:
  void OnChooseOption(const DataPick& _pick);
  // Waits kApproachWait, flies in and plays its clip.
  void Approach();
  // The glue event: holds still, the next mascara becomes due.
  void Glue();
  // The clip is over: the other eye, or the end.
  void NextStep();
  void Finish();

  bool picked_ = false;
  bool waiting_ = false;
  bool glued_ = false;  // the glue event came in this pass
};

}  // namespace rp
