#pragma once
// LanguageSwitcher: the language row of the settings popup, two arrows around the current
// language's name. The arrows step through the eleven languages in a circle; each step
// shows the name, switches the game to it (every text re-fills at once) and remembers it.
// Whenever the popup opens the switcher re-applies the entry it shows; a remembered
// language the list does not know is kept for the texts, and the switcher shows the
// first entry until an arrow is pressed.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class Button;
class Engine;
class Text;

class LanguageSwitcher : public Component {
 public:
  // The names shown and handed to the text service, in cycling order.
  static constexpr std::array<const char*, 11> languages = {
      "English", "Indonesian", "Russian", "Portuguese", "German", "Spanish",
      "Vietnamese", "Japanese", "Korean", "French", "Italian"};

  Ref<Button> buttonL, buttonR;
  Ref<Text> curLanuage;  // the current language's name
  int currentIndex = 0;

  // The list entry of `_language`, or -1.
  static int IndexOf(const std::string& _language);

  void Awake() override;
  void OnEnable() override;
  void OnLeftButtonClick();
  void OnRightButtonClick();

 private:
  // Shows the entry at currentIndex and makes it the game's language.
  void ApplyCurrent();
  // Shows the entry without changing the language.
  void ShowName();
};

}  // namespace rp
