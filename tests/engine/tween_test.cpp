/*
 * Checks the easing curves as plain functions, then plays tweens and sequences on an engine with
 * chosen frame steps. Each tween test creates tweens through the engine's TweenManager, calls Tick
 * and looks at the target and at counters or logs filled by callbacks. Many steps are far longer
 * than the tween, because a slow frame must still land on the end value and report each end once.
 * Others destroy objects or kill tweens midway, or do so from inside a callback, to pin down what
 * still gets called.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene.h"

namespace rp {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(EvaluateEase(Ease(i), 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease(i), 1.0f), 1.0f);
    // Times outside 0 to 1 are clamped, so a curve that overshoots in between still rests at 0 and
    // 1.
    EXPECT_EQ(EvaluateEase(Ease(i), -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease(i), 2.0f), 1.0f);
  }
}

TEST(Ease, CurvesHaveTheirShape) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // The values follow from the usual formulas. At 0.5, InQuad gives 0.5 * 0.5 = 0.25 and OutQuad
  // mirrors it to 1 - 0.25 = 0.75. OutBounce gives 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 =
  // 0.765625.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},     {Ease::InQuad, 0.5f, 0.25f},  {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},  {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << int(c.ease);
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);   // winds back first
}

TEST(Ease, FromName) {
  EXPECT_EQ(EaseFromName("Linear"), Ease::Linear);
  EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("InOutElastic"), Ease::InOutElastic);
  EXPECT_EQ(EaseFromName("InOutBounce"), Ease::InOutBounce);
  // The lookup is case sensitive, and an unknown or empty name gives nullopt instead of a default
  // curve.
  EXPECT_EQ(EaseFromName("outback"), std::nullopt);
  EXPECT_EQ(EaseFromName(""), std::nullopt);
}

// The members are initialized in the order they are written, and each depends on one above it, so
// engine has to stay first and go before t.
struct TweenFixture : ::testing::Test {
  Engine engine;
  TweenManager& tweens = engine.tweens();
  GameObject* go = engine.scene().CreateObject("x");
  Transform& t = go->transform();
};

using TweenTest = TweenFixture;

TEST_F(TweenTest, OneBigStepLandsExactlyOnTheEndAndCompletesOnce) {
  t.SetPosition({0.1f, 0.2f, 0});
  int completed = 0;
  TweenHandle h = tweens.Move(t, {0.3f, -0.7f, 0.2f}, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { ++completed; });
  // Ten times the duration in one frame. The end must not be overshot, even with OutBack, which
  // goes past 1 on its way.
  engine.Tick(5.0f);
  EXPECT_EQ(t.position(), Vec3(0.3f, -0.7f, 0.2f));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(h.active());
  h.SetEase(Ease::Linear).SetDelay(1).OnComplete([&] { completed += 100; });  // stale handle: no-op
  engine.Tick(1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayIsOver) {
  // The delay takes two ticks of 0.25 s. The position changes to x 1 after the first, and that is
  // the start used: halfway from 1 to 3 is 2. A start taken at creation would give 1.5.
  tweens.Move(t, {3, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  engine.Tick(0.25f);
  EXPECT_EQ(t.position(), Vec3(0, 0, 0));
  t.SetPosition({1, 0, 0});
  engine.Tick(0.25f);
  EXPECT_EQ(t.position(), Vec3(1, 0, 0));
  engine.Tick(0.5f);
  EXPECT_NEAR(t.position().x, 2.0f, 1e-5f);
}

TEST_F(TweenTest, UnscaledTweenPlaysWhileTheGameIsPaused) {
  Transform& other = engine.scene().CreateObject("y")->transform();
  tweens.LocalMove(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
  tweens.LocalMove(other, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  // Scaled time stands still from here, so only the tween marked SetUnscaled moves on.
  engine.time().timeScale = 0;
  engine.Tick(0.5f);
  EXPECT_EQ(t.localPosition().x, 0.0f);
  EXPECT_NEAR(other.localPosition().x, 0.5f, 1e-5f);
  engine.Tick(0.5f);
  EXPECT_EQ(other.localPosition().x, 1.0f);
  EXPECT_EQ(t.localPosition().x, 0.0f);
  engine.time().timeScale = 1;
  engine.Tick(0.5f);
  // The paused tween has lost nothing: its first half second of scaled time brings it to the
  // middle.
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-5f);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    // Both rounds share the same transform, so the scale is put back before each.
    t.SetLocalScale({1, 1, 1});
    int completed = 0;
    float other = 0;
    tweens.Scale(t, 3.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    tweens.Value<float>(&other, [&] { return other; }, [&](float v) { other = v; }, 5.0f, 1.0f);
    engine.Tick(0.5f);
    EXPECT_TRUE(tweens.IsTweening(&t));
    // After half a second the scale is halfway from 1 to 3, at 2. A plain kill leaves it there and
    // skips OnComplete; a completing kill writes 3 and calls it once.
    tweens.Kill(&t, complete);
    EXPECT_FALSE(tweens.IsTweening(&t));
    EXPECT_EQ(t.localScale().x, complete ? 3.0f : 2.0f);
    EXPECT_EQ(completed, complete ? 1 : 0);
    engine.Tick(0.25f);
    EXPECT_EQ(t.localScale().x, complete ? 3.0f : 2.0f);
    EXPECT_EQ(completed, complete ? 1 : 0);
    EXPECT_TRUE(tweens.IsTweening(&other));  // other targets play on
    // The tween on other still holds references to locals of this round, so it has to go before
    // they do.
    tweens.KillAll();
  }
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsObject) {
  int calls = 0;
  tweens.Move(t, {5, 0, 0}, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  // A value tween whose owner goes with the object never reaches its setter again.
  auto* owner = go->AddComponent<Component>();
  float alpha = 1;
  tweens.Value<float>(&alpha, [&] { return alpha; }, [&](float v) { alpha = v; ++calls; }, 0.0f, 1.0f,
                      &owner->lifeToken());
  engine.Tick(0.1f);
  // One from the move's OnUpdate and one from the value setter; neither tween has ended.
  EXPECT_EQ(calls, 2);
  engine.scene().Destroy(go);
  engine.Tick(0.1f);  // still in the scene this frame; destroyed at its end
  // The last frame before destruction may still have called back, so counting starts afresh here.
  calls = 0;
  // Longer than both tweens, so a survivor would have reached its end and raised calls.
  engine.Tick(2.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  struct Case {
    int loops;
    LoopType type;
    float after07, end;  // scale after 0.7 s, and at the end (one loop is 0.5 s)
  };
  // At 0.7 s the second loop is 0.2 s old, which is 0.4 of its length. Restart runs up again, 1 +
  // 0.4 = 1.4, while Yoyo runs back, 2 - 0.4 = 1.6. Two Yoyo loops end at the start value 1, three
  // at 2.
  const Case cases[] = {
      {2, LoopType::Restart, 1.4f, 2.0f},
      {2, LoopType::Yoyo, 1.6f, 1.0f},
      {3, LoopType::Yoyo, 1.6f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loops * 10 + int(c.type));
    t.SetLocalScale({1, 1, 1});
    int completed = 0;
    tweens.Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    engine.Tick(0.7f);
    EXPECT_NEAR(t.localScale().x, c.after07, 1e-5f);
    engine.Tick(10.0f);
    EXPECT_EQ(t.localScale().x, c.end);
    // OnComplete belongs to the tween as a whole and is not called for each loop.
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenTest, RotationTakesTheShortWayRound) {
  t.SetEulerAngles({0, 0, 350});
  tweens.Rotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  engine.Tick(0.5f);
  // The short way from 350 to 10 is 20 degrees through 360, so the middle is 0. Blending the plain
  // numbers would give 180.
  EXPECT_NEAR(t.eulerAngles().z, 0.0f, 1e-3f);
  engine.Tick(0.5f);
  EXPECT_NEAR(t.eulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweenTest, SequenceDeliversEveryEndExactlyOnceWhenAFrameSkipsPast) {
  // The same sequence is played in one jump and in small steps, and both must give the same log.
  for (float step : {5.0f, 0.05f}) {
    SCOPED_TRACE(step);
    std::vector<std::string> log;
    float a = 0, b = 0;
    t.SetPosition({0, 0, 0});
    // Makes a value tween that logs when its setter receives exactly the end value and again when
    // it completes. A setter called twice with the end would show up as a second "=end".
    auto value = [&](float* v, const char* name, float to) {
      return tweens
          .Value<float>(v, [v] { return *v; }, [&log, v, name, to](float x) {
            *v = x;
            if (x == to) log.push_back(std::string(name) + "=end");
          }, to, 0.2f)
          .OnComplete([&log, name] { log.push_back(std::string(name) + " done"); });
    };
    // Append places a child after what is there, and Join starts it together with the last
    // appended one. So a plays from 0 to 0.2 s, the callback comes at 0.2, b runs to 0.4, the move
    // to 0.3, and the interval ends the sequence at 0.5.
    SequenceHandle s = tweens.Sequence();
    s.Append(value(&a, "a", 1.0f))
        .AppendCallback([&] { log.push_back("call"); })
        .Append(value(&b, "b", 2.0f))
        .Join(tweens.Move(t, {4, 0, 0}, 0.1f).OnComplete([&] { log.push_back("move done"); }))
        .AppendInterval(0.1f)
        .OnComplete([&] { log.push_back("sequence done"); });
    engine.Tick(step);
    if (step < 1) {
      // Children not yet reached are untouched; the play head is inside the first one.
      EXPECT_EQ(b, 0.0f);
      EXPECT_EQ(t.position().x, 0.0f);
      // Forty more steps of 0.05 s make 2 s, well past the end at 0.5 s, so rounding in the sum
      // does not matter.
      for (int i = 0; i < 40; ++i) engine.Tick(step);
    }
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(t.position(), Vec3(4, 0, 0));
    // The move ends at 0.3 s and b at 0.4 s, so "move done" comes first although b was added
    // earlier. A single big step has to keep this order by time.
    EXPECT_EQ(log, (std::vector<std::string>{"a=end", "a done", "call", "move done", "b=end", "b done",
                                             "sequence done"}));
    EXPECT_FALSE(s.active());
  }
}

TEST_F(TweenTest, SequenceLoopsReplayItsChildren) {
  int calls = 0, completed = 0;
  tweens.Sequence()
      .Append(tweens.LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .SetLoops(3)
      .OnComplete([&] { ++completed; });
  engine.Tick(0.75f);  // a quarter into the second loop: restarted from the first start value
  // One loop is 0.5 s long, so 0.25 s of the second has passed and x is halfway from 0 to 1.
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-5f);
  EXPECT_EQ(calls, 1);
  engine.Tick(10.0f);
  EXPECT_EQ(t.localPosition().x, 1.0f);
  // The callback runs once in each of the three loops, the skipped ones included, but OnComplete
  // just once at the end.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, SequenceDiesWhenAChildsObjectIsDestroyed) {
  GameObject* other = engine.scene().CreateObject("y");
  int completed = 0;
  tweens.Sequence()
      .Append(tweens.Move(t, {1, 0, 0}, 0.5f))
      .Append(tweens.Move(other->transform(), {1, 0, 0}, 0.5f))
      .OnComplete([&] { ++completed; });
  engine.Tick(0.1f);
  // At 0.1 s the move of this object has not begun. Losing the target of a child still to come
  // ends the whole sequence, without OnComplete.
  engine.scene().DestroyImmediate(other);
  engine.Tick(2.0f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KillingAMovedTargetStopsTheSequenceMovingIt) {
  auto s = tweens.Sequence().Append(tweens.Move(t, {1, 0, 0}, 0.5f));
  // The targets of its children count as the sequence's own, even before the first Tick, so
  // killing by target finds the sequence.
  EXPECT_TRUE(tweens.IsTweening(&t));
  tweens.Kill(&t);
  EXPECT_FALSE(s.active());
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
  std::vector<std::string> log;
  // The completing tween restarts work on its own target and kills it, completing, again.
  tweens.Move(t, {1, 0, 0}, 0.1f).OnComplete([&] {
    log.push_back("first done");
    // The tween that is completing has the same target, so this must not complete it a second
    // time; "first done" is expected once.
    tweens.Kill(&t, true);
    tweens.Move(t, {2, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("second done"); });
  });
  // An update callback that kills everything, its own tween included.
  float v = 0;
  tweens.Value<float>(&v, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f).OnUpdate([&] {
    log.push_back("update");
    // Ends the tween while its own callback is running, so the manager has to cope with a tween
    // that dies under it.
    tweens.Kill(&v);
  });
  engine.Tick(0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"first done", "update"}));
  EXPECT_EQ(t.position().x, 1.0f);  // the new move starts next frame
  engine.Tick(0.05f);
  // The second move starts at x 1 and is half done after 0.05 s of 0.1 s.
  EXPECT_NEAR(t.position().x, 1.5f, 1e-5f);
  engine.Tick(0.05f);
  EXPECT_EQ(log.back(), "second done");
  EXPECT_EQ(t.position().x, 2.0f);
}

TEST_F(TweenTest, CompletingFromInsideItsOwnUpdateWaitsForTheUpdateToReturn) {
  int completed = 0;
  // Each update asks for its own tween to complete. The end value and OnComplete must come once,
  // with no endless round of updates, although only 0.1 s of 1 s has passed.
  tweens.LocalMove(t, {1, 0, 0}, 1.0f).OnUpdate([&] { tweens.Kill(&t, true); }).OnComplete([&] { ++completed; });
  engine.Tick(0.1f);
  EXPECT_EQ(t.localPosition().x, 1.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayedCallAndKillById) {
  auto* owner = go->AddComponent<Component>();
  int calls = 0;
  // The three calls are due together and differ in weight, 1, 10 and 100, so the final sum tells
  // which ones ran. The second is tied to owner's life and the third is found by its id.
  tweens.DelayedCall(0.3f, [&] { ++calls; });
  tweens.DelayedCall(0.3f, [&] { calls += 10; }, &owner->lifeToken());
  tweens.DelayedCall(0.3f, [&] { calls += 100; }).SetId("later");
  engine.Tick(0.1f);
  engine.scene().Destroy(owner);
  engine.Tick(0.1f);  // the owner goes at the end of this frame
  EXPECT_EQ(calls, 0);
  tweens.KillById("later");
  engine.Tick(0.2f);
  // 0.4 s have passed in total. Only the first call is left: the second lost its owner and the
  // third was killed.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace rp
