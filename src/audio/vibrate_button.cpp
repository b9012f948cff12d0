/*
 * Ties a button's click to a light tap. Unlike PlayClickAudio it adds no missing button, but logs
 * a warning and stays inactive.
 */
#include "audio/vibrate_button.h"

#include "audio/vibration_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace rp {

void VibrateButton::Awake() {
  button = gameObject().GetComponent<Button>();
  if (!button) {
    Log().warn("\"{}\": a vibrating button needs a button on its object", gameObject().name());
    return;
  }
  button->onClick.AddListener(*this, [] {
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->VibrationLight();
  });
}

}  // namespace rp
