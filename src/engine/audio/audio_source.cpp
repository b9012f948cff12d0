/*
 * Plays sound on behalf of a game object: one main voice that Play restarts, and any number of
 * overlapping one-shots. Both go to the same output, looked up at the first sound, and both end
 * when the component is disabled or destroyed.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace rp {

const AudioOutput& AudioSource::Output() {
  if (outputResolved_) return output_;
  // Set before the lookup, so a mixer or group that fails is not tried again for each sound.
  outputResolved_ = true;
  if (mixer.empty()) return output_;
  output_.mixer = engine().audio().LoadMixer(mixer);
  if (!output_.mixer) return output_;
  output_.group = output_.mixer->FindGroup(outputAudioMixerGroup);
  if (output_.group < 0) {
    engine().resources().ReportError(mixer, output_.mixer->source() + ": no group named \"" + outputAudioMixerGroup +
                                                "\" for the sound of \"" + gameObject().name() + "\"");
    // Without its mixer the output has a gain of 1, so the sound is still heard, unrouted.
    output_.mixer = nullptr;
  }
  return output_;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled() || clip.empty()) return;
  Audio& audio = engine().audio();
  // Ends the previous main voice first; with voice_ at 0 this finds nothing.
  audio.Stop(voice_);
  voice_ = audio.Play(clip, loop, volume, Output());
}

void AudioSource::Stop() {
  Audio& audio = engine().audio();
  audio.Stop(voice_);
  voice_ = 0;
  for (Audio::Voice v : oneShots_) audio.Stop(v);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::string& _clip) {
  if (!isActiveAndEnabled() || _clip.empty()) return;
  Audio& audio = engine().audio();
  // Finished one-shots are dropped here, which keeps the list from growing with every sound
  // played.
  std::erase_if(oneShots_, [&audio](Audio::Voice v) { return !audio.IsPlaying(v); });
  if (Audio::Voice v = audio.Play(_clip, false, volume, Output())) oneShots_.push_back(v);
}

bool AudioSource::isPlaying() const { return voice_ && engine().audio().IsPlaying(voice_); }

void AudioSource::SetVolume(float _volume) {
  // Kept as given for later sounds; Audio clamps it, so 1.5 plays as 1.
  volume = _volume;
  Audio& audio = engine().audio();
  audio.SetVolume(voice_, volume);
  for (Audio::Voice v : oneShots_) audio.SetVolume(v, volume);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace rp
