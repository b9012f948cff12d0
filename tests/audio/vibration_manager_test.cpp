/*
 * Follows a vibration request from the manager or a button to the recording haptics service, which
 * counts the taps. The stored setting decides whether a request gets through, and AudioManager
 * writes that setting, so the tests use both managers. Begin() must run before either instance is
 * used.
 */
#include "audio/vibration_manager.h"

#include <gtest/gtest.h>

#include "audio/audio_world.h"
#include "audio/vibrate_button.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "support/log_capture.h"

namespace rp {
namespace {

using test::AudioWorld;

TEST(VibrationManager, TapsOnlyWhileVibrationIsOn) {
  AudioWorld w;
  AudioManager& audio = w.Begin();
  VibrationManager& vibration = *VibrationManager::Instance();
  vibration.VibrationLight();
  vibration.VibrationMedium();
  EXPECT_EQ(w.haptics->taps, 2) << "light and medium are the same tap";

  audio.SetVibration(false);
  // The stored value is inverted: 1 means off, and switching vibration on removes the key instead
  // of writing 0.
  EXPECT_EQ(w.prefs().GetInt("VIBRATION", 0), 1);
  EXPECT_FALSE(audio.CheckOnVibration());
  vibration.VibrationLight();
  vibration.VibrationMedium();
  EXPECT_EQ(w.haptics->taps, 2);

  audio.SetVibration(true);
  EXPECT_FALSE(w.prefs().HasKey("VIBRATION"));
  vibration.VibrationLight();
  EXPECT_EQ(w.haptics->taps, 3);
}

TEST(VibrationManager, StartKeepsVibrationOffWhenItWasSwitchedOff) {
  AudioWorld w;
  // Stored before Begin(), so that the setting is there when the managers start.
  w.prefs().SetInt("VIBRATION", 1);
  AudioManager& audio = w.Begin();
  EXPECT_FALSE(audio.CheckOnVibration());
  VibrationManager::Instance()->VibrationLight();
  EXPECT_EQ(w.haptics->taps, 0);
}

TEST(VibrationManager, AFailingServiceIsLoggedAndPlayGoesOn) {
  AudioWorld w;
  w.Begin();
  w.haptics->failure = "no motor";
  test::LogCapture log;
  // The service throws on this tap. The manager must catch the exception and log its message, or
  // the error would end the test.
  VibrationManager::Instance()->VibrationLight();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"error: Failed to generate Android haptic : no motor"}));
}

TEST(VibrationManager, AVibratingButtonTapsOnEveryClick) {
  AudioWorld w;
  w.Begin();
  GameObject* go = w.engine.scene().CreateObject("Collect");
  Button* button = go->AddComponent<Button>();
  go->AddComponent<VibrateButton>();
  button->onClick.Invoke();
  button->onClick.Invoke();
  EXPECT_EQ(w.haptics->taps, 2);
}

}  // namespace
}  // namespace rp
