/*
 * Registers the audio player with a loader that reads its fields and then checks the sound and
 * mixer paths, so a bad path is reported at load time and not first when it is played.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/component_registry.h"

namespace rp {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Add<AudioSource>("AudioSource", [](AudioSource& s, FieldReader& r) {
    r.Read("clip", s.clip);
    r.Read("loop", s.loop);
    r.Read("volume", s.volume);
    r.Read("playOnAwake", s.playOnAwake);
    r.Read("mixer", s.mixer);
    r.Read("outputAudioMixerGroup", s.outputAudioMixerGroup);
    if (!s.clip.empty() && !r.resources().Resolve(s.clip, {"", ".ogg", ".wav"})) {
      r.Error("clip", "no such sound \"" + s.clip + "\"");
      // With the path emptied the source counts as having no clip, so Play does nothing.
      s.clip.clear();
    }
    // Playing without a mixer is valid, so the group name goes unchecked.
    if (s.mixer.empty()) return;
    std::string error;
    std::shared_ptr<AudioMixer> mixer = r.resources().TryLoad<AudioMixer>(s.mixer, &error);
    if (!mixer) {
      FieldReader::ReportLoadFailure(r.resources(), r.source() + ": " + r.jsonPath() + "/mixer", s.mixer,
                                     AudioMixer::kResourceKind, error);
    } else if (mixer->FindGroup(s.outputAudioMixerGroup) < 0) {
      r.Error("outputAudioMixerGroup", "no group named \"" + s.outputAudioMixerGroup + "\" in " + mixer->source());
    }
  });
}

}  // namespace rp
