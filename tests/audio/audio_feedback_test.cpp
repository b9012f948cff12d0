/*
 * Asks for sounds, taps and music through the engine's feedback hook and the flow's music outlet,
 * and checks what reaches the recording device. Requests use names of the sound table, such as
 * "peel_off", while the device reports clip files, such as "peel.wav", so the lookup between them
 * is covered too. Begin() has to come before the requests, because it starts the audio manager.
 */
#include "audio/audio_feedback.h"

#include <gtest/gtest.h>

#include "audio/audio_world.h"
#include "core/flow/feedback_hook.h"
#include "core/flow/game_flow_hooks.h"
#include "support/log_capture.h"

namespace rp {
namespace {

using test::AudioWorld;
using Files = std::vector<std::string>;

TEST(AudioFeedback, TheMakeoverSoundsPlayFromTheSoundTable) {
  AudioWorld w;
  w.Begin();
  IFeedback& feedback = FeedbackHook::Of(w.engine);
  feedback.PlaySoundEffect("peel_off");
  feedback.PlaySoundEffect("peel_off");
  // Two voices at once: a second one-shot neither cuts off nor replaces the first.
  EXPECT_EQ(w.device->PlayingCount("peel.wav"), 2);
  feedback.VibrationLight();
  EXPECT_EQ(w.haptics->taps, 1);

  // A tool's loop: one voice however often it is asked for, gone when stopped.
  feedback.PlayLoopSound("spread_mask");
  feedback.PlayLoopSound("spread_mask");
  EXPECT_EQ(w.device->PlayingCount("spread.wav"), 1);
  EXPECT_TRUE(w.device->started.back().loop);
  feedback.StopLoopSound("spread_mask");
  // The second stop finds no loop running and must do nothing.
  feedback.StopLoopSound("spread_mask");
  EXPECT_EQ(w.device->PlayingCount("spread.wav"), 0);
  feedback.PlayLoopSound("spread_mask");
  EXPECT_EQ(w.device->PlayingCount("spread.wav"), 1) << "it loops again when asked again";
}

TEST(AudioFeedback, TheMakeoverMusicStartsThroughTheFlowsOutlet) {
  AudioWorld w;
  w.Begin();
  w.prefs().SetInt("LEVELSTORY", 2);
  GameFlowHooks::Of(w.engine).music().PlayMusicMain();
  GameFlowHooks::Of(w.engine).music().PlayMusicMain();
  // Story level 2 selects level2.wav, and the second call finds it playing, so one start is
  // recorded.
  EXPECT_EQ(w.device->StartedFiles(), (Files{"level2.wav"}));
}

TEST(AudioFeedback, NamesThatAreNoSoundAreLoggedOnceAndTableFieldsWithoutAClipStaySilent) {
  AudioWorld w;
  w.Begin();
  test::LogCapture log;
  IFeedback& feedback = FeedbackHook::Of(w.engine);
  feedback.PlaySoundEffect("sneeze");
  feedback.PlayLoopSound("sneeze");
  feedback.PlaySoundEffect("shower");  // in the table, no clip authored
  // Comparing the whole log proves two things: the one-shot and the loop share a single report for
  // "sneeze", and "shower" adds none.
  EXPECT_EQ(log.lines(), (Files{"error: audio: the sound table has no sound \"sneeze\""}));
  EXPECT_TRUE(w.device->started.empty());
}

}  // namespace
}  // namespace rp
