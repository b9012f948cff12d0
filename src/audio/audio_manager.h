#pragma once
// AudioManager: the game's music, sound effects and their settings. Two music players (the
// home screen and the makeover on `audioMain`; story scenes and bonus challenges on
// `audioGamePlay`), one player for overlapping one-shot effects and one for the button
// click, all routed through `audioMixer`. Moving between the snapshots `snapMain` and
// `snapGameplay` brings one music player forward and fades the other out; the settings
// sliders drive the mixer's "Music" and "Sound" parameters in decibels. Every clip comes
// from the sound table held by the game manager.
//
// Stored settings: "MUSIC" and "SOUND" (slider values 0 to 1, default 1) and "VIBRATION"
// (present, as 1, means vibration is off).
#include <map>
#include <memory>
#include <string>

#include "common/singleton_dont_destroy.h"
#include "engine/audio/audio_source.h"

namespace rp {

class AudioMixer;
class SO_Sound;

class AudioManager : public SingletonDontDestroy<AudioManager> {
 public:
  static constexpr const char* kTypeName = "AudioManager";
  static constexpr const char* KEY_MUSIC = "MUSIC";
  static constexpr const char* KEY_SOUND = "SOUND";
  static constexpr const char* KEY_VIBRATION = "VIBRATION";
  // The mixer parameters the two volumes drive.
  static constexpr const char* kMusicParameter = "Music";
  static constexpr const char* kSoundParameter = "Sound";
  // How long a move between the music snapshots takes.
  static constexpr float kSnapshotSeconds = 1;

  std::shared_ptr<AudioMixer> audioMixer;
  Ref<AudioSource> audioMain;         // home and makeover music
  Ref<AudioSource> audioGamePlay;     // story and bonus music
  Ref<AudioSource> audioSoundEffect;  // one-shot effects
  Ref<AudioSource> audioClick;        // plays its own clip, the button click
  std::string snapMain;               // snapshot bringing audioMain forward
  std::string snapGameplay;           // snapshot bringing audioGamePlay forward
  bool isPlayingMainMusic = false;    // audioMain plays the makeover music
  bool isPlayingMusicHome = false;    // audioMain plays the home music

  // A slider value as a mixer volume: 20 log10(v) dB with v clamped to [0.001, 1], so 0
  // gives -60 dB and 1 gives 0 dB.
  static float VolumeToDecibels(float _volume);

  // Applies the stored volumes (writing them on the first start) and the vibration state.
  void Start() override;

  // Plays a clip once over whatever effects are playing; "" is ignored.
  void PlaySoundEffect(const std::string& _clip);
  // The makeover music of the story level being played (entry LEVELSTORY - 1 of
  // BGM_GamePlay, entry 0 past the list's end); nothing while it already plays.
  void PlayMusicMain();
  // The home screen music; nothing while it already plays.
  void PlayMusicHome();
  // The story scene music of the level being played (entry 0 past the list's end);
  // restarts on every call.
  void PlayMusicGamePlay();
  // The music of bonus challenge LEVEL_BONUS (entry 0 past the list's end); restarts on
  // every call.
  void PlayMusicBonusLevel();
  // The button click.
  void PlayAudioClick();

  // A tool's own looping sound: starts the clip on a player of its own (one already
  // looping keeps on), routed like the one-shot effects.
  void PlayLoopSound(const std::string& _clip);
  // Ends that looping sound; nothing when it is not playing.
  void StopLoopSound(const std::string& _clip);
  // True while the clip loops as a tool's sound.
  bool IsLoopPlaying(const std::string& _clip) const;

  // Stores a slider value, flushes the store and applies it to the mixer.
  void SetMusicVolumn(float _volume);
  void SetSoundVolumn(float _volume);
  // The stored slider values (1 when absent).
  float GetMusicVolumn() const;
  float GetSoundVolumn() const;
  // On deletes "VIBRATION"; off writes 1 under it; a change is flushed to the store at once.
  void SetVibration(bool _on);
  // True while vibration is on ("VIBRATION" absent).
  bool CheckOnVibration() const;

  // The sound table of the game manager; null (logged once) when it has none.
  const SO_Sound* dataSound() const;

 private:
  // Moves the mixer to a snapshot over kSnapshotSeconds.
  void MoveToSnapshot(const std::string& _snapshot);
  // Plays a clip on a music player from the beginning.
  static void PlayMusic(AudioSource* _player, const std::string& _clip);

  std::map<std::string, Ref<AudioSource>> loops_;  // clip -> its looping player
  mutable bool noTableReported_ = false;
};

}  // namespace rp
