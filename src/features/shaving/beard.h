#pragma once
// Beard: the stubble (`beard`) and the shaving foam over it (`bot`, transparent at first).
// When the foam brush arrives the foam layer goes to the paint surface to be brushed on
// (Restore) and turns opaque a moment later, the surface keeping it hidden until painted;
// once the foam is laid the stubble underneath goes. When the beard razor arrives the foam
// goes to the surface again, to be cleared (Erase); the razor's finish takes it off and
// leaves clean skin.
#include "core/data/type_of_action.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/shaving/i_beard.h"

namespace rp {

class SpriteRenderer;

class Beard : public ObjectMakeUp, public IBeard {
 public:
  static constexpr float kFoamShowDelay = 0.25f;  // seconds before the foam layer turns opaque

  Ref<SpriteRenderer> bot;    // the shaving foam
  Ref<SpriteRenderer> beard;  // the stubble

  // Listens to ActiveTool and DoneBrush.
  void Awake() override;
  // The whole feature goes.
  void ForceFinish() override;

 private:
  void OnActiveTool(TypeOfAction _kind);
};

}  // namespace rp
