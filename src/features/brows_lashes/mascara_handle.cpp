/*
 * Decides which eye's mascara the wand works on next and passes changes for both eyes to each
 * listed mascara. The wand's ActiveTool message drives the count, and the wand reads it back
 * through CheckComplete to learn whether another pass follows.
 */
#include "features/brows_lashes/mascara_handle.h"

#include "core/data/type_of_action.h"
#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace rp {

MascaraHandle* MascaraHandle::Of(Engine& engine) { return engine.scene().FindObjectOfType<MascaraHandle>(); }

void MascaraHandle::Awake() {
  for (IMascara* mascara : gameObject().GetComponentsInChildren<IMascara>(true)) ListMascara.emplace_back(mascara);
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::Mascara) Active();
  });
}

void MascaraHandle::OnEnable() { cntComplete = 0; }

void MascaraHandle::Active() {
  // The count serves as index before it moves on: the first pass takes entry 0, the second entry
  // 1, and a count outside the list yields null.
  IMascara* mascara = cntComplete >= 0 && size_t(cntComplete) < ListMascara.size()
                          ? ListMascara[size_t(cntComplete)].get()
                          : nullptr;
  if (mascara) mascara->Active();
  else
    Log().error("MascaraHandle on \"{}\": no mascara for pass {} (it has {})", gameObject().name(), cntComplete + 1,
                ListMascara.size());
  // Moves on even when no mascara was found, because it counts passes started.
  ++cntComplete;
}

void MascaraHandle::ActiveOpenClose(bool _on) {
  for (const FeatureRef<IMascara>& mascara : ListMascara)
    if (IMascara* m = mascara.get()) m->Open(_on);
}

void MascaraHandle::Active(bool _open) {
  for (const FeatureRef<IMascara>& mascara : ListMascara)
    if (IMascara* m = mascara.get()) m->Active(_open);
}

}  // namespace rp
