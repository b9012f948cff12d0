/*
 * Fills a label at start and on each languageChanged notice, until OnDestroy ends the
 * subscription.
 */
#include "audio/tmpro_localized.h"

#include <optional>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "platform/localization/localization.h"

namespace rp {

void TMProLocalized::Start() {
  if (!text) text = gameObject().GetComponent<Text>();
  // Localize is virtual, so a derived text's own version runs for the first fill and for later
  // changes.
  listening_ = Localization::Of(engine()).languageChanged().Subscribe(*this, [this](const LanguageChanged&) { Localize(); });
  Localize();
}

void TMProLocalized::OnDestroy() { listening_.Dispose(); }

void TMProLocalized::Localize() {
  Text* label = text.get();
  if (!label || _localizationKey.empty()) return;
  if (std::optional<std::string> words = Localization::Of(engine()).GetTranslation(_localizationKey)) label->text = *words;
}

}  // namespace rp
