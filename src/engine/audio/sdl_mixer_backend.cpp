/*
 * Plays sounds through SDL_mixer, giving out voice ids in place of raw channel numbers because a
 * channel is reused once its sound ends. Open sets up the device, LoadClip yields the id that
 * Start needs, and SetGain, Stop and IsPlaying reach the channel through ChannelOf, which rejects
 * an id whose channel has gone to another voice.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/log.h"

namespace rp {

namespace {
bool gDeviceOpen = false;  // SDL_mixer's channels are global: one owner at a time

// Rounds to the nearest step of SDL_mixer's 0 to 128 range: 0.7 gives 89.6, plus 0.5 is 90.1, so
// 90.
int MixVolume(float gain) { return int(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
  if (gDeviceOpen) {
    error = "the sound device is already in use by another engine";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("cannot start SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = std::string("cannot open the sound device: ") + Mix_GetError();
    // Undoes what was started above, in reverse, so a failed Open holds on to nothing.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kVoices);
  gDeviceOpen = true;
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
  backend->channelVoice_.assign(kVoices, 0);
  Log().debug("audio: sound device open ({})", SDL_GetCurrentAudioDriver());
  return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
  // Channels must be silent before their chunks are freed, and the chunks go while the device is
  // still open.
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gDeviceOpen = false;
}

ClipId SdlMixerBackend::LoadClip(const std::string& file, std::string& error) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    error = Mix_GetError();
    return 0;
  }
  chunks_.push_back(chunk);
  // Ids are the index plus one, which keeps 0 for failure.
  return ClipId(chunks_.size());
}

VoiceId SdlMixerBackend::Start(ClipId clip, bool loop, float gain) {
  if (clip == 0 || clip > chunks_.size()) return 0;
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    // Warned about once in the backend's life, not for each dropped sound.
    if (!busyReported_) Log().warn("audio: all {} voices are busy; a sound was dropped", kVoices);
    busyReported_ = true;
    return 0;
  }
  // The gain goes on before the clip starts, so no buffer plays at the channel's old one.
  Mix_Volume(channel, MixVolume(gain));
  if (Mix_PlayChannel(channel, chunks_[clip - 1], loop ? -1 : 0) < 0) {
    Log().warn("audio: cannot play a sound: {}", Mix_GetError());
    return 0;
  }
  // A sound that ended by itself leaves its map entry behind; it is dropped here when the channel
  // is reused.
  if (VoiceId old = channelVoice_[size_t(channel)]) voiceChannel_.erase(old);
  const VoiceId voice = ++lastVoice_;
  channelVoice_[size_t(channel)] = voice;
  voiceChannel_[voice] = channel;
  return voice;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end() || channelVoice_[size_t(it->second)] != voice) return -1;
  return it->second;
}

void SdlMixerBackend::SetGain(VoiceId voice, float gain) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(gain));
}

void SdlMixerBackend::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[size_t(channel)] = 0;
  voiceChannel_.erase(voice);
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace rp
