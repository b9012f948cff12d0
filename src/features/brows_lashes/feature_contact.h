#pragma once
// How the tweezers and the wand take up a contact that counts: they settle where the
// feature says (its IGetTrans transform, else the collider's own object), and the moment of
// effect applies the feature, unless it has gone by then.
#include "core/tools/i_get_trans.h"
#include "core/tools/tool_make_up.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/ref.h"

namespace rp {

// Hands the contact with `feature` (found on `collision`'s object) to `onTrigger`; the
// completion calls the feature's Apply.
template <class F>
void SettleOnAndApply(Collider2D& collision, F& feature, const ToolMakeUp::TriggerAction& onTrigger) {
  GameObject& other = collision.gameObject();
  IGetTrans* place = other.GetComponent<IGetTrans>();
  Ref<Component> alive(dynamic_cast<Component*>(&feature));
  onTrigger(place ? place->GetTransform() : other.transform(), [alive, target = &feature] {
    if (alive && !alive->destroyRequested()) target->Apply();
  });
}

}  // namespace rp
