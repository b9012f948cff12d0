/*
 * Plays the game's music, effects and loops, and keeps the volume and vibration settings. Music
 * calls pick a clip from the sound table, start it on one of two players and move the mixer to the
 * matching snapshot. Two flags remember whether the main or home music is on, so that asking for
 * it again does not restart it. Settings go to the preferences and, for volumes, also to the mixer
 * in decibels.
 */
#include "audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "core/data/so_sound.h"
#include "core/flow/game_flow_hooks.h"
#include "core/sequencer/game_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace rp {

namespace {
// The logarithm of 0 is minus infinity, so volumes stop at this floor, which comes to -60 dB.
constexpr float kQuietestVolume = 0.001f;

// Entry `index` of a music list; entry 0 when that one does not exist and `fallBack` is set.
const std::string* MusicEntry(const std::vector<std::string>& list, int index, bool fallBack) {
  // The sign is tested before the cast, as a negative index would turn into a huge size_t.
  if (index >= 0 && size_t(index) < list.size()) return &list[size_t(index)];
  if (fallBack && !list.empty()) return &list.front();
  return nullptr;
}

// A slider value kept within the slider's range (the default, 1, for what is no number).
float SliderValue(float v) { return std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f); }

float StoredVolume(const Prefs& prefs, const char* key) { return prefs.HasKey(key) ? SliderValue(prefs.GetFloat(key, 1)) : 1.0f; }
}  // namespace

// Maps a linear volume to decibels: 1 gives 0 dB, 0.5 about -6 dB, and 0 the floor of -60 dB.
float AudioManager::VolumeToDecibels(float _volume) {
  // Written so that a NaN, which no clamp catches, also ends up at the quiet end.
  const float v = _volume > kQuietestVolume ? std::min(_volume, 1.0f) : kQuietestVolume;
  return 20.0f * std::log10(v);
}

void AudioManager::Start() {
  // Reading and setting the same value looks idle, but it is what brings the stored volumes to the
  // mixer at start-up.
  SetMusicVolumn(GetMusicVolumn());
  SetSoundVolumn(GetSoundVolumn());
  SetVibration(CheckOnVibration());
}

const SO_Sound* AudioManager::dataSound() const {
  GameManager* game = GameManager::Instance();
  const SO_Sound* table = game ? game->dataSound.get() : nullptr;
  if (!table && !noTableReported_) Log().error("audio: the game manager has no sound table; the game stays silent");
  // Remembers the outcome, so a missing table is logged once rather than on each call, and again
  // only if a table was found in between.
  noTableReported_ = !table;
  return table;
}

void AudioManager::PlaySoundEffect(const std::string& _clip) {
  if (_clip.empty()) return;
  if (AudioSource* player = audioSoundEffect.get()) player->PlayOneShot(_clip);
}

void AudioManager::PlayMusic(AudioSource* _player, const std::string& _clip) {
  if (!_player) return;
  _player->clip = _clip;
  _player->Play();
}

void AudioManager::MoveToSnapshot(const std::string& _snapshot) {
  if (audioMixer && !audioMixer->TransitionTo(_snapshot, kSnapshotSeconds))
    Log().error("audio: the mixer {} has no snapshot \"{}\"", audioMixer->source(), _snapshot);
}

void AudioManager::PlayMusicMain() {
  if (isPlayingMainMusic) return;
  const SO_Sound* table = dataSound();
  if (!table) return;
  const int level = GameFlowHooks::Of(engine()).story().GetLevelStory();
  // Levels count from 1 and the list from 0: level 1 plays entry 0, and a level past the end plays
  // the first entry.
  const std::string* clip = MusicEntry(table->BGM_GamePlay, level - 1, true);
  if (!clip) {
    Log().error("audio: the sound table has no makeover music (BGM_GamePlay is empty)");
    return;
  }
  PlayMusic(audioMain.get(), *clip);
  MoveToSnapshot(snapMain);
  // The flags are set only once a clip was found; after an early return the next call tries again.
  isPlayingMainMusic = true;
  isPlayingMusicHome = false;
}

void AudioManager::PlayMusicHome() {
  if (isPlayingMusicHome) return;
  const SO_Sound* table = dataSound();
  if (!table) return;
  PlayMusic(audioMain.get(), table->BGM_Home);
  MoveToSnapshot(snapMain);
  isPlayingMusicHome = true;
  isPlayingMainMusic = false;
}

// Has no guard of its own, so each call starts the story music anew.
void AudioManager::PlayMusicGamePlay() {
  const SO_Sound* table = dataSound();
  if (!table) return;
  const int level = GameFlowHooks::Of(engine()).story().GetLevelStory();
  if (const std::string* clip = MusicEntry(table->Story_OP, level - 1, true)) PlayMusic(audioGamePlay.get(), *clip);
  else Log().error("audio: the sound table has no story music (Story_OP is empty)");
  MoveToSnapshot(snapGameplay);
  // Clearing both flags lets the next PlayMusicMain or PlayMusicHome start its music instead of
  // returning early.
  isPlayingMainMusic = false;
  isPlayingMusicHome = false;
}

void AudioManager::PlayMusicBonusLevel() {
  const SO_Sound* table = dataSound();
  GameManager* game = GameManager::Instance();
  if (!table || !game) return;
  // Used directly as the list index, without the minus one of the story levels, so bonus 0 is the
  // first piece.
  const int bonus = game->LEVEL_BONUS();
  // A challenge past the end of the list plays the first piece.
  if (const std::string* clip = MusicEntry(table->BGM_PK, bonus, true)) PlayMusic(audioGamePlay.get(), *clip);
  else Log().error("audio: the sound table has no bonus music (BGM_PK is empty)");
  MoveToSnapshot(snapGameplay);
  isPlayingMainMusic = false;
  isPlayingMusicHome = false;
}

void AudioManager::PlayAudioClick() {
  if (AudioSource* player = audioClick.get()) player->Play();
}

void AudioManager::PlayLoopSound(const std::string& _clip) {
  AudioSource* effects = audioSoundEffect.get();
  if (_clip.empty() || !effects) return;
  // Each clip gets one looping source, made on first use and kept for later calls; an entry whose
  // source is unset is filled again below.
  Ref<AudioSource>& loop = loops_[_clip];
  if (!loop) {
    GameObject* go = gameObject().scene().CreateObject("Loop " + _clip, &transform());
    loop = go->AddComponent<AudioSource>();
    loop->clip = _clip;
    loop->loop = true;
    // Volume, mixer and group are copied once, when the loop is made; changing them later on the
    // effect source does not reach existing loops.
    loop->volume = effects->volume;
    loop->mixer = effects->mixer;
    loop->outputAudioMixerGroup = effects->outputAudioMixerGroup;
  }
  // A loop that is already running goes on without starting over.
  if (!loop->isPlaying()) loop->Play();
}

void AudioManager::StopLoopSound(const std::string& _clip) {
  auto it = loops_.find(_clip);
  // The source is only stopped and stays in loops_, ready for the next PlayLoopSound.
  if (it != loops_.end() && it->second) it->second->Stop();
}

bool AudioManager::IsLoopPlaying(const std::string& _clip) const {
  auto it = loops_.find(_clip);
  return it != loops_.end() && it->second && it->second->isPlaying();
}

void AudioManager::SetMusicVolumn(float _volume) {
  _volume = SliderValue(_volume);
  // The clamped value is stored and saved even when there is no mixer to apply it to.
  engine().prefs().SetFloat(KEY_MUSIC, _volume);
  engine().prefs().Save();
  if (audioMixer) audioMixer->SetFloat(kMusicParameter, VolumeToDecibels(_volume));
}

void AudioManager::SetSoundVolumn(float _volume) {
  _volume = SliderValue(_volume);
  engine().prefs().SetFloat(KEY_SOUND, _volume);
  engine().prefs().Save();
  if (audioMixer) audioMixer->SetFloat(kSoundParameter, VolumeToDecibels(_volume));
}

float AudioManager::GetMusicVolumn() const { return StoredVolume(engine().prefs(), KEY_MUSIC); }

float AudioManager::GetSoundVolumn() const { return StoredVolume(engine().prefs(), KEY_SOUND); }

void AudioManager::SetVibration(bool _on) {
  // Leaves the preferences file alone when nothing changes, as at start-up.
  if (_on == CheckOnVibration()) return;
  if (_on) engine().prefs().DeleteKey(KEY_VIBRATION);
  else engine().prefs().SetInt(KEY_VIBRATION, 1);
  engine().prefs().Save();  // a change the player made stays made
}

// The key's presence means off, whatever its value, so vibration is on until the player turns it
// off.
bool AudioManager::CheckOnVibration() const { return !engine().prefs().HasKey(KEY_VIBRATION); }

}  // namespace rp
