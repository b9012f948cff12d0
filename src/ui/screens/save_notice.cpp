#include "ui/screens/save_notice.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/prefs.h"

namespace rp {

void SaveNotice::Awake() { gameObject().SetActive(!engine().prefs().canSave()); }

}  // namespace rp
