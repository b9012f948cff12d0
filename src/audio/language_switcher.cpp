/*
 * Steps currentIndex through the language list and passes the entry to LanguageSettings. Awake
 * sets the index from the current language and connects the arrows; OnEnable and the arrows then
 * work from that index. It must stay within the list, because the lookups by index are unchecked.
 */
#include "audio/language_switcher.h"

#include "audio/language_settings.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/localization/localization.h"

namespace rp {

int LanguageSwitcher::IndexOf(const std::string& _language) {
  for (size_t i = 0; i < languages.size(); ++i)
    if (_language == languages[i]) return int(i);
  return -1;
}

void LanguageSwitcher::Awake() {
  const int index = IndexOf(Localization::Of(engine()).CurrentLanguage());
  currentIndex = index < 0 ? 0 : index;
  if (Button* left = buttonL.get()) left->onClick.AddListener(*this, [this] { OnLeftButtonClick(); });
  if (Button* right = buttonR.get()) right->onClick.AddListener(*this, [this] { OnRightButtonClick(); });
}

void LanguageSwitcher::OnEnable() {
  // A language the list does not know stays the game's until the player picks another.
  if (IndexOf(Localization::Of(engine()).CurrentLanguage()) < 0) ShowName();
  else ApplyCurrent();
}

void LanguageSwitcher::OnLeftButtonClick() {
  const int n = int(languages.size());
  // Adding n before subtracting keeps the left operand from going negative: from 0, (0 + 11 - 1) %
  // 11 gives 10, the last entry.
  currentIndex = (currentIndex + n - 1) % n;
  ApplyCurrent();
}

void LanguageSwitcher::OnRightButtonClick() {
  // From the last entry, (10 + 1) % 11 gives 0, the first.
  currentIndex = (currentIndex + 1) % int(languages.size());
  ApplyCurrent();
}

void LanguageSwitcher::ShowName() {
  if (Text* name = curLanuage.get()) name->text = languages[size_t(currentIndex)];
}

void LanguageSwitcher::ApplyCurrent() {
  ShowName();
  LanguageSettings::Apply(engine(), languages[size_t(currentIndex)]);
}

}  // namespace rp
