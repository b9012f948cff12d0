#pragma once
// LenBox: the contact-lens case. Once the player has picked a lens it serves one lens per
// eye, in the eye order of the eye-state coordinator: it flies in, spins the next cap off,
// lifts it beside the eye the lens is for and fades it, then sends the lens up there and
// slips back to where it appeared. Each fitted lens brings the next; after the last the
// final lens pick opens and the case goes. Only the first pick starts it; a later one
// (a second tap while the list slides away) only changes the lens it shows.
#include <memory>
#include <vector>

#include "core/data/so_option.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class GameObject;
class Sprite;
class Template;

class LenBox : public Tool, public ISpawn {
 public:
  static constexpr float kWaitCamera = 1.05f;  // seconds from the pick to the fly-in
  static constexpr float kCapTurnTime = 0.5f;
  static constexpr float kCapLift = 1.5f;      // world units above the cap, beside the eye
  static constexpr float kCapMoveTime = 1;
  static constexpr float kCapFadeTime = 0.25f;
  static constexpr float kBackTime = 1;        // seconds back to where it appeared

  std::shared_ptr<Template> len;       // the lens it makes at each cap
  std::vector<Ref<GameObject>> ListCap;  // one cap per lens, in lens order
  std::shared_ptr<Sprite> spriteLen;   // the picked lens
  bool isRight = true;                 // which side of the pick it shows
  Vec3 defaultPos;                     // where it appeared

  // Remembers where it appeared.
  void Initialize() override;

 protected:
  // Listens for the lens pick.
  void AwakeTool() override;

 private:
  void OnChooseOption(const DataPick& _pick);
  // Flies in and serves the lens of the eye the count has reached.
  void NextLen();
  void OpenCap();
  // After a lens is fitted: the next one, or the final pick once every eye has its lens.
  void NextStep();
  void Finish();

  bool picked_ = false;
};

}  // namespace rp
