/*
 * Connects the audio code to the engine. RegisterAudioGameComponents gives the registry a type
 * name for each component and, for those with fields to fill, a reader that copies the stored
 * values and references into them. InstallAudio runs that registration, then sets the makeover
 * flow's music and feedback outlets on the same engine.
 */
#include "audio/install_audio.h"

#include <memory>

#include "audio/audio_feedback.h"
#include "audio/audio_manager.h"
#include "audio/audio_music.h"
#include "audio/language_switcher.h"
#include "audio/play_click_audio.h"
#include "audio/set_default_language.h"
#include "audio/tmpro_localized.h"
#include "audio/vibrate_button.h"
#include "audio/vibration_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/audio/audio_mixer.h"
#include "engine/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/engine.h"

namespace rp {

void RegisterAudioGameComponents(ComponentRegistry& registry) {
  registry.Add<AudioManager>("AudioManager", [](AudioManager& m, FieldReader& r) {
    r.Asset("audioMixer", m.audioMixer);
    r.ComponentRef("audioMain", m.audioMain);
    r.ComponentRef("audioGamePlay", m.audioGamePlay);
    r.ComponentRef("audioSoundEffect", m.audioSoundEffect);
    r.ComponentRef("audioClick", m.audioClick);
    r.Read("snapMain", m.snapMain);
    r.Read("snapGameplay", m.snapGameplay);
    // Must come after the reads above, since it looks both names up in the mixer just read. A name
    // the mixer lacks is reported against its own field; with no mixer nothing is checked.
    for (const auto& [key, snapshot] : {std::pair{"snapMain", &m.snapMain}, std::pair{"snapGameplay", &m.snapGameplay}})
      if (m.audioMixer && !m.audioMixer->HasSnapshot(*snapshot))
        r.Error(key, "no snapshot \"" + *snapshot + "\" in " + m.audioMixer->source());
  });
  // The empty readers take no fields: PlayClickAudio and VibrateButton look for their button
  // themselves in Awake.
  registry.Add<VibrationManager>("VibrationManager", [](VibrationManager&, FieldReader&) {});
  registry.Add<PlayClickAudio>("PlayClickAudio", [](PlayClickAudio&, FieldReader&) {});
  registry.Add<VibrateButton>("VibrateButton", [](VibrateButton&, FieldReader&) {});
  registry.Add<SetDefaultLanguage>("SetDefaultLanguage");
  registry.Add<LanguageSwitcher>("LanguageSwitcher", [](LanguageSwitcher& c, FieldReader& r) {
    r.ComponentRef("buttonL", c.buttonL);
    r.ComponentRef("buttonR", c.buttonR);
    r.ComponentRef("curLanuage", c.curLanuage);
  });
  registry.Add<TMProLocalized>("TMProLocalized", [](TMProLocalized& c, FieldReader& r) {
    r.Read("_localizationKey", c._localizationKey);
    r.ComponentRef("text", c.text);
  });
}

void InstallAudio(Engine& engine) {
  RegisterAudioGameComponents(engine.Service<ComponentRegistry>());
  // AudioMusic looks the manager up on each call, so it can be installed before an AudioManager
  // exists.
  GameFlowHooks::Of(engine).SetMusic(std::make_shared<AudioMusic>());
  FeedbackHook::Set(engine, std::make_shared<AudioFeedback>());
}

}  // namespace rp
