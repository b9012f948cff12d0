// The hair scissors over a face with two beard pieces and two locks: the beard first, the
// long hair half a second after its last piece, one snipping loop however fast the cuts
// come, pieces that fall off the bottom of the view, and a cut that cannot start because a
// group is missing or empty ending at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/character/camera_handle.h"
#include "core/tools/move_tool_make_up.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "features/hair/hair_beard_down.h"
#include "features/hair/hair_test_scene.h"
#include "features/hair/object_cutted.h"
#include "features/hair/scisscor_hair_beard.h"
#include "support/log_capture.h"

namespace rp {
namespace {

// Pieces far enough apart that the tip meets one at a time.
const char* kFace = R"({
  "name": "Bearded",
  "children": [ { "name": "HairBeard",
    "components": [ { "type": "HairBeardDown", "longHair": "HairBeard/LongHair", "beard": "HairBeard/Beard",
                      "suggestBeard": "HairBeard/Beard/Hint", "suggestHair": "HairBeard/LongHair/Hint" } ],
    "children": [
      { "name": "Beard", "children": [
        { "name": "Chin", "position": [0, -1, 0], "components": [ { "type": "ObjectCutted" } ],
          "children": [ { "name": "Cut", "components": [ { "type": "BoxCollider2D", "size": [0.6, 0.4] } ] } ] },
        { "name": "Jaw", "position": [2, -1, 0], "components": [ { "type": "ObjectCutted" } ],
          "children": [ { "name": "Cut", "components": [ { "type": "BoxCollider2D", "size": [0.6, 0.4] } ] } ] },
        { "name": "Hint", "active": false } ] },
      { "name": "LongHair", "children": [
        { "name": "LockLeft", "position": [-2, -4, 0], "components": [ { "type": "ObjectCutted" } ],
          "children": [ { "name": "Cut", "components": [ { "type": "BoxCollider2D", "size": [0.6, 0.4] } ] } ] },
        { "name": "LockRight", "position": [2, -4, 0], "components": [ { "type": "ObjectCutted" } ],
          "children": [ { "name": "Cut", "components": [ { "type": "BoxCollider2D", "size": [0.6, 0.4] } ] } ] },
        { "name": "Hint", "active": false } ] } ] } ]
})";

// Nothing is built at setup: a test calls Build first, then Spawn, then Cut. Until Build has run,
// face and pieces are null and the helpers that look up a path cannot be used.
struct HairScissorsFixture : ::testing::Test {
  void Build(const char* json = kFace) {
    face = scene.Build(json);
    pieces = face->GetComponentInChildren<HairBeardDown>();
  }
  // Returns once the arrival time and a 0.05 s margin have passed, so the scissors stand in place
  // and the beard is armed when a test begins to cut.
  ScisscorHairBeard* Spawn() {
    ScisscorHairBeard* s = scene.box->Spawn(TypeOfAction::ScissorHairBeard)->GetComponent<ScisscorHairBeard>();
    scene.TickSeconds(ScisscorHairBeard::kArriveTime + 0.05f);
    return s;
  }
  // Paths are relative to the HairBeard node. A piece is destroyed after its fall, so a lookup is
  // good only until then; a test that outlives the piece holds a Ref.
  ObjectCutted* Piece(const std::string& path) { return face->FindChild("HairBeard/" + path)->GetComponent<ObjectCutted>(); }
  // A piece can be cut only while its collider is on, so the collider's switch tells whether its
  // group's turn has come.
  bool Armed(const std::string& path) { return Piece(path)->_collider->enabled(); }
  bool Hinted(const char* group) { return face->FindChild(std::string("HairBeard/") + group + "/Hint")->activeSelf(); }
  // Moves the held scissors' tip onto a piece (the finger stays down).
  void Cut(ScisscorHairBeard& s, const std::string& path) {
    // Presses only when the finger is up, at the scissors' own position so that they are picked
    // up. Later calls go on with the same stroke, which lets several cuts follow each other
    // without a release.
    if (!scene.engine.input().GetMouseButton()) {
      scene.Down(s.transform().position().xy());
      scene.Tick();
    }
    // Four frames give the scissors time to follow the pointer and the contact time to be noticed.
    scene.MoveTo(Piece(path)->transform().position().xy());
    scene.Tick(4);
  }

  test::HairScene scene;
  GameObject* face = nullptr;
  HairBeardDown* pieces = nullptr;
};

TEST_F(HairScissorsFixture, ComeUpBelowTheEnablePointAndArmTheBeardOnly) {
  Build();
  GameObject* go = scene.box->Spawn(TypeOfAction::ScissorHairBeard);
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(scene.framings.empty()) << "the hair scissors keep the framing they find";
  scene.TickSeconds(ScisscorHairBeard::kArriveTime + 0.05f);
  const Vec2 enable = CameraHandle::PosMoveToEnableTool();
  EXPECT_NEAR(go->transform().position().x, enable.x, 1e-4f);
  EXPECT_NEAR(go->transform().position().y, enable.y - 4, 1e-3f);
  EXPECT_EQ(scene.arrivals, std::vector<TypeOfAction>{TypeOfAction::ScissorHairBeard});
  ASSERT_EQ(scene.followed.size(), 1u);
  EXPECT_EQ(scene.followed[0].get(), go);
  // Each group holds two ObjectCutted pieces plus a Hint; the hint has no such component and is
  // not counted.
  EXPECT_EQ(pieces->cntBeardDown, 2);
  EXPECT_EQ(pieces->cntHairDown, 2);
  EXPECT_TRUE(Hinted("Beard"));
  EXPECT_FALSE(Hinted("LongHair"));
  // Both groups are checked, since arming the hair early would let a stroke cut it before the
  // beard.
  EXPECT_TRUE(Armed("Beard/Chin") && Armed("Beard/Jaw"));
  EXPECT_FALSE(Armed("LongHair/LockLeft") || Armed("LongHair/LockRight"));
}

TEST_F(HairScissorsFixture, CutsInQuickSuccessionKeepOneLoopThatStopsHalfASecondAfterTheLast) {
  Build();
  ScisscorHairBeard* s = Spawn();
  Cut(*s, "Beard/Chin");
  EXPECT_TRUE(Piece("Beard/Chin")->dropped());
  EXPECT_TRUE(s->isCutting);
  EXPECT_EQ(s->skeleton->currentClip(), "cut");
  // Shorter than the half second after which the snipping stops, so the second cut lands while the
  // first loop is still running.
  scene.TickSeconds(0.3f);
  Cut(*s, "Beard/Jaw");
  EXPECT_TRUE(Piece("Beard/Jaw")->dropped());
  EXPECT_EQ(scene.feedback->loops, std::vector<std::string>{"start hair_scissor"}) << "one loop for both cuts";
  // With a stop time of 0.5 s this waits 0.35 s. That is at least 0.65 s after the first cut but
  // still under 0.5 s after the second, so the scissors can only be snipping if the second cut
  // restarted the countdown.
  scene.TickSeconds(ScisscorHairBeard::kStopCut - 0.15f);
  EXPECT_TRUE(s->isCutting) << "the second cut started the countdown again";
  // Brings the time since the second cut to half a second, counting the frames spent inside Cut.
  scene.TickSeconds(0.15f);
  EXPECT_FALSE(s->isCutting);
  EXPECT_EQ(s->skeleton->currentClip(), "idle");
  // The full list is compared, so a second start or an extra stop would fail as well.
  EXPECT_EQ(scene.feedback->loops, (std::vector<std::string>{"start hair_scissor", "stop hair_scissor"}));
}

TEST_F(HairScissorsFixture, TheLongHairWaitsHalfASecondAfterTheLastBeardPieceAndEndsTheCut) {
  Build();
  ScisscorHairBeard* s = Spawn();
  // The tip is carried over a lock that is not armed yet. The finger stays down, and the same
  // stroke then goes on to the beard.
  Cut(*s, "LongHair/LockLeft");
  EXPECT_FALSE(Piece("LongHair/LockLeft")->dropped()) << "no hair before the beard";
  Cut(*s, "Beard/Chin");
  Cut(*s, "Beard/Jaw");
  EXPECT_EQ(pieces->cntBeardDown, 0);
  EXPECT_FALSE(Hinted("Beard"));
  // Stops 0.1 s before the hair's turn; the 0.15 s step further down goes 0.05 s past it.
  scene.TickSeconds(HairBeardDown::kDelayHair - 0.1f);
  EXPECT_FALSE(Hinted("LongHair"));
  EXPECT_FALSE(Armed("LongHair/LockLeft"));
  scene.TickSeconds(0.15f);
  EXPECT_TRUE(Hinted("LongHair"));
  EXPECT_TRUE(Armed("LongHair/LockLeft") && Armed("LongHair/LockRight"));

  Cut(*s, "LongHair/LockLeft");
  // One lock is still left, so the tool must not report itself done yet.
  EXPECT_TRUE(scene.brushesDone.empty());
  Cut(*s, "LongHair/LockRight");
  // Seen within the frames of the last cut: the done report does not wait for the piece to fall.
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::ScissorHairBeard});
  EXPECT_FALSE(Hinted("LongHair"));
  EXPECT_FALSE(s->moveTool()->enabled()) << "they let go of the finger";
  // The last cut ends the loop directly, without waiting for the usual half-second countdown.
  EXPECT_FALSE(scene.feedback->looping);
  // The report above and the end of the action are two events; the second comes only after the
  // scissors have flown out.
  EXPECT_EQ(scene.actionsDone, 0);
  scene.TickSeconds(1.05f);  // the fly-out
  EXPECT_EQ(scene.actionsDone, 1);
}

TEST_F(HairScissorsFixture, ACutPieceTipsOverFallsOffTheBottomOfTheViewAndGoes) {
  Build();
  ScisscorHairBeard* s = Spawn();
  // Taken before the cut, because the piece destroys itself and a plain pointer could not tell.
  Ref<ObjectCutted> chin(Piece("Beard/Chin"));
  Cut(*s, "Beard/Chin");
  // Switched off at the cut, so the falling piece cannot be cut and counted a second time.
  EXPECT_FALSE(chin->_collider->enabled());
  scene.TickSeconds(ObjectCutted::kTipTime);
  // Angles read back in the range 0 to 360, so a negative tilt shows as 360 plus itself: -20 would
  // read as 340.
  EXPECT_NEAR(chin->transform().localEulerAngles().z, 360 + ObjectCutted::kTipAngle, 0.5f);
  // Ends just before the fall does, so the piece still exists and its height can be compared with
  // the end point below the view. The tolerance of 0.1 covers the last bit of the way.
  scene.TickSeconds(ObjectCutted::kFallTime - 0.05f);
  ASSERT_TRUE(chin);
  EXPECT_NEAR(chin->transform().position().y, CameraHandle::LimitUnderY() - ObjectCutted::kBelowView, 0.1f);
  scene.Tick(4);
  EXPECT_FALSE(chin) << "gone once it has fallen";
}

// A plain test without the fixture, since every broken face needs its own scene and log. With a
// shared log the count of one error would not hold for the second face.
TEST(HairScissors, AGroupThatIsMissingOrEmptyEndsTheCutAtOnceWithAnErrorNamingTheCharacter) {
  // Here the beard is not named at all, while the long hair has a piece; one usable group is not
  // enough.
  const char* kNoBeard = R"({ "name": "Bearded", "children": [ { "name": "HairBeard",
      "components": [ { "type": "HairBeardDown", "longHair": "HairBeard/LongHair" } ],
      "children": [ { "name": "LongHair", "children": [ { "name": "Lock", "components": [ { "type": "ObjectCutted" } ] } ] } ] } ] })";
  // The opposite case: the beard has a piece, and the long hair is named and found but holds none.
  const char* kEmptyHair = R"({ "name": "Bearded", "children": [ { "name": "HairBeard",
      "components": [ { "type": "HairBeardDown", "longHair": "HairBeard/LongHair", "beard": "HairBeard/Beard" } ],
      "children": [ { "name": "Beard", "children": [ { "name": "Chin", "components": [ { "type": "ObjectCutted" } ] } ] },
                    { "name": "LongHair" } ] } ] })";
  for (const char* json : {kNoBeard, kEmptyHair}) {
    test::HairScene local;
    test::LogCapture log;
    local.Build(json);
    local.box->Spawn(TypeOfAction::ScissorHairBeard);
    local.TickSeconds(ScisscorHairBeard::kArriveTime + 0.05f);
    EXPECT_EQ(log.Count("character \"Bearded\": the hair scissors have nothing to cut"), 1);
    // The cut is reported as done although nothing was cut, so a faulty character cannot leave the
    // level waiting.
    EXPECT_EQ(local.brushesDone, std::vector<TypeOfAction>{TypeOfAction::ScissorHairBeard});
    local.TickSeconds(1.05f);
    EXPECT_EQ(local.actionsDone, 1) << "the level goes on";
  }
}

}  // namespace
}  // namespace rp
