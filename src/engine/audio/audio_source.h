#pragma once
// AudioSource: a sound player on a scene object. It holds one clip that Play starts from the
// beginning (in a loop when `loop` is set) and can fire other clips once over it
// (PlayOneShot), all routed into one mixer group. Its sound ends when it is disabled or
// destroyed.
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/component.h"

namespace rp {

class AudioSource : public Component {
 public:
  std::string clip;                   // resource path of the clip Play starts ("" none)
  bool loop = false;
  float volume = 1;                   // 0 to 1, on top of the mixer group's gain
  bool playOnAwake = false;           // Play as soon as the source is enabled
  std::string mixer;                  // resource path of the mixer ("" straight out)
  std::string outputAudioMixerGroup;  // the group of that mixer the sound goes into

  // Starts `clip` from the beginning, ending what Play started before. Nothing while the
  // source is disabled or has no clip.
  void Play();
  // Ends the sound of Play and of every one-shot.
  void Stop();
  // Plays `_clip` once over whatever this source is playing.
  void PlayOneShot(const std::string& _clip);
  // True while the sound started by Play is heard.
  bool isPlaying() const;
  // Changes the volume, of what is playing too.
  void SetVolume(float _volume);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The mixer group, looked up once (an unknown one is logged and the sound goes straight out).
  const AudioOutput& Output();

  Audio::Voice voice_ = 0;
  std::vector<Audio::Voice> oneShots_;
  AudioOutput output_;
  bool outputResolved_ = false;
};

}  // namespace rp
