#pragma once
// CleaningForcep: the forceps holding a cotton swab. They ask for the face framing, fly in
// after kCameraWait and announce themselves (the scratch shows its hint and arms its
// trigger). Whatever their trigger touches becomes the current scratch (none for anything
// that is not one); leaving the scratch's trigger clears it. Every frame over a scratch the cotton's red
// stain grows by `speed` alpha per second, whatever the number of touches, and the wipe loop
// sounds while a finger is down on it. When the stain is full the scratch is cleaned (Hide),
// the forceps fly out and the scratch's bandage (`bandage`) is brought out.
#include <memory>

#include "core/character/feature_ref.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/ref.h"
#include "features/wound_care/i_wound_features.h"

namespace rp {

class SpriteRenderer;
class Template;

class CleaningForcep : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kCameraWait = 1.05f;  // seconds from Initialize to the fly-in
  static constexpr const char* kLoopSound = "wipe_surface";

  Ref<SpriteRenderer> redCotton;       // the stain on the cotton, transparent at first
  float speed = 0.5f;                  // stain alpha per second over a scratch
  std::shared_ptr<Template> bandage;   // the scratch's bandage, brought out after
  FeatureRef<IScratch> curScratch;     // the scratch under the swab, or none
  bool isPlayingAudio = false;
  float curAlpha = 0;                  // the stain so far

  void Initialize() override;
  // Any contact sets the current scratch (none for what is not a scratch).
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  void AwakeTool() override;

 private:
  void Arrive();
  void Finish();
  void SetSound(bool _on);

  bool arrived_ = false;
};

}  // namespace rp
