/*
 * Ticks the engine by hand to check that TimePlayController adds up game time between start and
 * end, stands still while timeScale is 0, and begins from 0 at each new start.
 */
#include "core/sequencer/time_play_controller.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace rp {
namespace {

TEST(SequencerTimePlayController, CountsGameTimeOnlyWhilePlaying) {
  Engine engine;
  TimePlayController* timer = TimePlayController::Instance();
  ASSERT_NE(timer, nullptr);
  for (int i = 0; i < 10; ++i) engine.Tick(0.1f);
  EXPECT_EQ(timer->GetTimePlay(), 0);  // not started

  timer->StartCountTimePlay();
  for (int i = 0; i < 25; ++i) engine.Tick(0.1f);
  // 25 ticks of 0.1 s make 2.5 s; the tolerance absorbs the rounding of the repeated float
  // additions.
  EXPECT_NEAR(timer->timeplay, 2.5f, 1e-4);
  EXPECT_EQ(timer->GetTimePlay(), 2);  // truncated

  engine.time().timeScale = 0;  // a popup pauses the game
  for (int i = 0; i < 20; ++i) engine.Tick(0.1f);
  EXPECT_NEAR(timer->timeplay, 2.5f, 1e-4);
  engine.time().timeScale = 1;

  timer->EndCompleteTimePlay();
  for (int i = 0; i < 20; ++i) engine.Tick(0.1f);
  EXPECT_EQ(timer->GetTimePlay(), 2);

  timer->StartCountTimePlay();  // the next level counts from 0
  EXPECT_EQ(timer->GetTimePlay(), 0);
  engine.Tick(0.5f);
  EXPECT_NEAR(timer->timeplay, 0.5f, 1e-4);
}

}  // namespace
}  // namespace rp
