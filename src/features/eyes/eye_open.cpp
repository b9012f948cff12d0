/*
 * Switches the object that holds the open-eye pictures on or off.
 */
#include "features/eyes/eye_open.h"

#include "engine/game_object.h"

namespace rp {

void EyeOpen::Active(bool _on) { gameObject().SetActive(_on); }

}  // namespace rp
