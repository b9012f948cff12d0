#pragma once
// Puts the audio side into a game: registers its components (AudioManager,
// VibrationManager, PlayClickAudio, VibrateButton) and makes the audio and vibration
// managers the makeover's music and sound-and-haptics outlets.
namespace rp {

class ComponentRegistry;
class Engine;

void RegisterAudioGameComponents(ComponentRegistry& registry);
void InstallAudio(Engine& engine);

}  // namespace rp
