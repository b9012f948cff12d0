/*
 * Ties a button's click to the click sound, looking up the AudioManager at each click rather than
 * keeping a pointer.
 */
#include "audio/play_click_audio.h"

#include "audio/audio_manager.h"
#include "engine/game_object.h"

namespace rp {

void PlayClickAudio::Awake() {
  Button* b = gameObject().GetComponent<Button>();
  if (!b) b = gameObject().AddComponent<Button>();
  button = b;
  b->onClick.AddListener(*this, [] {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioClick();
  });
}

}  // namespace rp
