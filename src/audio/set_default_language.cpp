/*
 * Hands the name from ChooseAtStart to the text service, without storing it again.
 */
#include "audio/set_default_language.h"

#include "audio/language_settings.h"
#include "platform/localization/localization.h"

namespace rp {

void SetDefaultLanguage::Awake() {
  Localization::Of(engine()).SetCurrentLanguage(LanguageSettings::ChooseAtStart(engine()));
}

}  // namespace rp
