#pragma once
// SetDefaultLanguage: on the start scene, it sets the game's language as the scene is
// created: the remembered one, or on the very first start the device's (LanguageSettings).
#include "audio/language_settings.h"
#include "engine/component.h"

namespace rp {

class SetDefaultLanguage : public Component {
 public:
  static constexpr const char* LANGUAGE_KEY = LanguageSettings::LANGUAGE_KEY;

  void Awake() override;
};

}  // namespace rp
