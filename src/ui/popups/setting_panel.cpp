/*
 * Binds the settings controls to the audio manager: Awake puts the current values on the controls
 * once, and from then on each change is passed to the manager straight away.
 */
#include "ui/popups/setting_panel.h"

#include "audio/audio_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "ui/popups/toogle_setting.h"

namespace rp {

void SettingPanel::Awake() {
  Popup::Awake();
  AudioManager* audio = AudioManager::Instance();
  if (!audio) Log().error("settings popup: no audio manager; its controls change nothing");
  if (Slider* music = sliderMusic.get()) {
    // Set without notifying, so filling the slider isn't taken for a change by the player. The
    // handler looks the manager up at each change and so keeps no pointer that could go stale.
    if (audio) music->SetValueWithoutNotify(audio->GetMusicVolumn());
    music->onValueChanged.AddListener(*this, [](float v) {
      if (AudioManager* a = AudioManager::Instance()) a->SetMusicVolumn(v);
    });
  }
  if (Slider* sound = sliderSound.get()) {
    if (audio) sound->SetValueWithoutNotify(audio->GetSoundVolumn());
    sound->onValueChanged.AddListener(*this, [](float v) {
      if (AudioManager* a = AudioManager::Instance()) a->SetSoundVolumn(v);
    });
  }
  if (ToogleSetting* vibration = toogleVibration.get()) {
    // Without an audio manager the toggle starts on.
    vibration->SetStateInstantly(audio ? audio->CheckOnVibration() : true);
    vibration->onChangeToggle = [](bool on) {
      if (AudioManager* a = AudioManager::Instance()) a->SetVibration(on);
    };
  }
  for (Button* close : {buttonBG.get(), buttonOK.get()})
    if (close) close->onClick.AddListener(*this, [this] { OnExit(); });
}

}  // namespace rp
