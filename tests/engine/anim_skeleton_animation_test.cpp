/*
 * Plays clips from a small JSON rig on real scene objects and checks what they do to transforms,
 * colours, active flags and events. The fixture builds the objects by the part names the rig uses,
 * hands the parsed data to the component and collects the names sent on its event and completion
 * channels. Tests then start a clip and move time only through engine ticks, so each expected pose
 * follows from the tick lengths. Expected values combine the setup pose given in the fixture with
 * the clip's keys, so changing either one changes the numbers in the tests.
 */
#include "engine/anim/skeleton_animation.h"

#include <gtest/gtest.h>

#include "engine/anim/skeleton_data.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "support/log_capture.h"

namespace rp {
namespace {

// A brush rig: the root, a "Lid" part and a "Lid/Tint" part with a sprite renderer.
// "open" (1 s) turns the lid by 90° and fires "start" at 0 and "cream" at 0.5; "idle" moves
// the lid up by 1 and fades the tint.
const char* kRig = R"({
  "clips": {
    "open": {
      "duration": 1,
      "events": [ { "time": 0.5, "name": "cream" }, { "time": 0, "name": "start" } ],
      "tracks": [ { "part": "Lid", "property": "rotation",
                    "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ] } ] },
    "idle": {
      "tracks": [
        { "part": "Lid", "property": "position", "keys": [ { "time": 0, "value": [0, 0] }, { "time": 2, "value": [0, 1] } ] },
        { "part": "Lid/Tint", "property": "alpha", "keys": [ { "time": 0, "value": 1 }, { "time": 2, "value": 0 } ] },
        { "part": "Lid/Tint", "property": "active", "keys": [ { "time": 0, "value": true }, { "time": 1.5, "value": false } ] } ] }
  }
})";

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so the tests can use `data` and `anim`
  // unchecked.
  void SetUp() override {
    std::string error;
    data = SkeletonData::FromJson(engine.resources(), nlohmann::json::parse(kRig), "brush.json", error);
    ASSERT_TRUE(data) << error;
    GameObject* root = engine.scene().CreateObject("Brush");
    lid = engine.scene().CreateObject("Lid", &root->transform());
    // The setup position is away from the origin to show that position keys are offsets from it:
    // halfway through "idle" the lid's y is 3 + 0.5 = 3.5.
    lid->transform().SetLocalPosition({2, 3, 0});
    tint = engine.scene().CreateObject("Tint", &lid->transform());
    tintRenderer = tint->AddComponent<SpriteRenderer>();
    tintRenderer->color = {1, 0.5f, 0.5f, 1};
    anim = root->AddComponent<SkeletonAnimation>();
    anim->skeletonData = data;
    anim->events().Subscribe([this](const std::string& e) { events.push_back(e); });
    anim->completed().Subscribe([this](const std::string& c) { completed.push_back(c); });
  }
  float LidAngle() const { return lid->transform().localEulerAngles().z; }

  // Declared first and so destroyed last, after the skeleton data made with its resources.
  Engine engine;
  std::shared_ptr<SkeletonData> data;
  GameObject* lid = nullptr;
  GameObject* tint = nullptr;
  SpriteRenderer* tintRenderer = nullptr;
  SkeletonAnimation* anim = nullptr;
  std::vector<std::string> events, completed;
};

TEST_F(SkeletonAnimationTest, PlaysAClipByNameOnceToItsEnd) {
  int done = 0;
  ASSERT_TRUE(anim->Play("open", false, [&] { ++done; }));
  EXPECT_EQ(anim->currentClip(), "open");
  EXPECT_FLOAT_EQ(anim->Duration("open"), 1);
  engine.Tick(0.25f);
  EXPECT_NEAR(LidAngle(), 22.5f, 1e-3f);
  // The rig lists "cream" before "start", yet events come in time order.
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  engine.Tick(0.25f);
  // The clip now stands exactly at 0.5 s, and an event on the frame's end time already fires in
  // that frame.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "cream"}));
  engine.Tick(0.75f);
  // Time has run to 1.25 s, past the clip's end, and the last key's value holds.
  EXPECT_NEAR(LidAngle(), 90, 1e-3f);
  EXPECT_TRUE(anim->isComplete());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(completed, (std::vector<std::string>{"open"}));
  engine.Tick(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_NEAR(LidAngle(), 90, 1e-3f);
}

TEST_F(SkeletonAnimationTest, LoopingFiresEveryEventOncePerPass) {
  int done = 0;
  anim->Play("open", true, [&] { ++done; });
  // Frames of uneven length, one spanning more than a whole pass.
  for (float dt : {0.3f, 0.3f, 0.3f, 0.3f, 1.6f, 0.25f}) engine.Tick(dt);  // 3.05 s
  // The ticks end at 0.3, 0.6, 0.9, 1.2, 2.8 and 3.05 s. Passes finish at 1, 2 and 3 s, and the
  // callback runs for each one. "start" fires at 0, 1, 2 and 3 s, "cream" at 0.5, 1.5 and 2.5 s.
  // The 1.6 s frame alone covers two creams and a start, so events must not be limited to one pass
  // per frame.
  EXPECT_EQ(done, 3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 4);
  EXPECT_EQ(std::count(events.begin(), events.end(), "cream"), 3);
  EXPECT_FALSE(anim->isComplete());
  EXPECT_NEAR(anim->time(), 0.05f, 1e-3f);
}

TEST_F(SkeletonAnimationTest, FreezingStopsTimeAndEvents) {
  anim->Play("open");
  anim->SetFreeze(true);
  EXPECT_TRUE(anim->frozen());
  engine.Tick(0.6f);
  EXPECT_EQ(anim->time(), 0);
  // Play itself sends nothing: even the event at time 0 waits for the first frame in which the
  // clip moves.
  EXPECT_TRUE(events.empty());
  anim->SetFreeze(false);
  engine.Tick(0.6f);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "cream"}));
  // The game's time scale stops it too.
  engine.time().timeScale = 0;
  engine.Tick(1);
  EXPECT_NEAR(anim->time(), 0.6f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, SwitchingClipsRestoresTheSetupPose) {
  anim->Play("idle", true);
  engine.Tick(1);
  EXPECT_NEAR(lid->transform().localPosition().y, 3.5f, 1e-4f);
  EXPECT_NEAR(tintRenderer->color.a, 0.5f, 1e-4f);
  // The alpha track changes only alpha; the other channels keep their setup values.
  EXPECT_FLOAT_EQ(tintRenderer->color.g, 0.5f);
  // At 1.75 s the clip is past the key at 1.5 s that switches the tint off.
  engine.Tick(0.75f);
  EXPECT_FALSE(tint->activeSelf());
  // "open" has no position, alpha or active track, so whatever "idle" left behind would stay if
  // Play did not reset the parts. The checks follow without a tick because the reset happens
  // within the call.
  anim->Play("open");
  EXPECT_EQ(lid->transform().localPosition(), (Vec3{2, 3, 0}));
  EXPECT_EQ(tintRenderer->color, (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(tint->activeSelf());
}

TEST_F(SkeletonAnimationTest, SlotColourTintsUnderTheClipsColour) {
  anim->Play("idle");
  anim->SetSlotColor("Lid/Tint", {0, 0, 1, 1});
  // The slot colour replaces the setup colour at once, before any frame has run.
  EXPECT_EQ(tintRenderer->color, (Color{0, 0, 1, 1}));
  engine.Tick(1);
  EXPECT_EQ(tintRenderer->color.b, 1);
  EXPECT_NEAR(tintRenderer->color.a, 0.5f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, ACompletionMayStartTheNextClip) {
  // The callback switches clips while the component is still finishing the old one.
  anim->Play("open", false, [&] { anim->Play("idle", true); });
  engine.Tick(1.5f);
  EXPECT_EQ(anim->currentClip(), "idle");
  // The 0.5 s left over from the finished clip is not carried into the new one. The next half
  // second therefore brings the lid to 3 + 0.25.
  EXPECT_EQ(anim->time(), 0);
  EXPECT_TRUE(completed.empty());  // the new clip took over before the channel heard of the old one
  engine.Tick(0.5f);
  EXPECT_NEAR(lid->transform().localPosition().y, 3.25f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, StartsTheAuthoredClipWhenItWakes) {
  GameObject* other = engine.scene().CreateObject("Other");
  engine.scene().CreateObject("Lid", &other->transform());
  // The batch holds back waking until the fields below are set; the clip is then already playing
  // when EndBatch returns, with no tick needed.
  engine.scene().BeginBatch();
  auto* a = other->AddComponent<SkeletonAnimation>();
  a->skeletonData = data;
  a->animationName = "open";
  a->loop = true;
  engine.scene().EndBatch();
  EXPECT_EQ(a->currentClip(), "open");
  EXPECT_TRUE(a->looping());
}

TEST_F(SkeletonAnimationTest, UnknownClipsAndPartsAreLogged) {
  test::LogCapture log;
  EXPECT_FALSE(anim->Play("dance"));
  // The message names the file given when the data was parsed and the object that carries the
  // component.
  EXPECT_EQ(log.Count("brush.json: no clip \"dance\" for \"Brush\""), 1);
  EXPECT_EQ(anim->currentClip(), "");
  EXPECT_EQ(anim->Duration("dance"), 0);
  anim->SetSlotColor("Nose", {1, 1, 1, 1});
  EXPECT_EQ(log.Count("brush.json: no part \"Nose\" under \"Brush\""), 1);
}

}  // namespace
}  // namespace rp
