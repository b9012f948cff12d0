// The two-ended acne stick over a face of five shipped pimples: the lancet pokes, turns
// over after countAcne distinct pimples and hands its pimples to the loop end, which
// squeezes exactly those and ends the action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "core/tools/move_tool_make_up.h"
#include "engine/render/sprite_renderer.h"
#include "features/acne/acne.h"
#include "features/acne/acne_stick.h"
#include "features/acne/acne_stick_end.h"
#include "features/acne/acne_test_scene.h"
#include "support/log_capture.h"

namespace rp {
namespace {

// The pimples of the first character, as the character template places them.
constexpr Vec2 kPimples[] = {{0.85f, 2.9f}, {-0.4f, 2.58f}, {-2.15f, -0.25f}, {2.05f, -0.85f}, {0.3f, -2.5f}};
// Must equal the number of entries in kPimples and of AcneN children in kFace, since loops use it
// to index both the positions and the acne array.
constexpr int kCount = 5;

// The positions repeat kPimples and must change together with them: the tool is dragged to
// kPimples[i], while the pimple's collider stands where this places it.
const char* kFace = R"({
  "name": "Face",
  "children": [ { "name": "Acnes", "components": [ { "type": "AcneParent" } ], "children": [
    { "template": "Templates/Features/Acne", "name": "Acne0", "position": [0.85, 2.9, 0] },
    { "template": "Templates/Features/Acne", "name": "Acne1", "position": [-0.4, 2.58, 0] },
    { "template": "Templates/Features/Acne", "name": "Acne2", "position": [-2.15, -0.25, 0] },
    { "template": "Templates/Features/Acne", "name": "Acne3", "position": [2.05, -0.85, 0] },
    { "template": "Templates/Features/Acne", "name": "Acne4", "position": [0.3, -2.5, 0] } ] } ]
})";

constexpr float kPoke = AcneStick::kApproach + 2 * 0.25f;  // approach, prick, pull back
// The last 0.5 s leaves room for the loop to finish after its approach, press and lift.
constexpr float kSqueeze = AcneStickEnd::kApproach + AcneStickEnd::kPressTime + AcneStickEnd::kLiftWait + 0.5f;

// Holds the scene, the face and its pimples by index. The tools are not kept here, because the
// lancet is replaced by the loop during a test.
struct StickFixture : ::testing::Test {
  void SetUp() override {
    face = scene.Build(kFace);
    for (int i = 0; i < kCount; ++i)
      acne[i] = face->FindChild("Acnes/Acne" + std::to_string(i))->GetComponent<Acne>();
  }

  // Brings the stick out and waits for its arrival.
  AcneStick* SpawnStick(int countAcne = 3) {
    GameObject* go = scene.box->Spawn(TypeOfAction::StickAcne);
    AcneStick* stick = go->GetComponent<AcneStick>();
    // Set right after the spawn, before the stick has arrived and can poke anything, so the whole
    // run uses this count.
    stick->countAcne = countAcne;
    // The wait for the camera, then 0.75 s of flying in, then 0.05 s to spare; until then the
    // stick ignores contacts.
    scene.TickSeconds(AcneStick::kCameraWait + 0.75f + 0.05f);
    return stick;
  }
  // Searches the scene on each call, and gives null once the tool is gone. A pointer kept from
  // before the turn would outlive its stick.
  AcneStickEnd* End() { return scene.engine.scene().FindObjectOfType<AcneStickEnd>(); }
  AcneStick* Stick() { return scene.engine.scene().FindObjectOfType<AcneStick>(); }

  // Drags the working end onto pimple i and lets the animation play out.
  void Work(Component& tool, int i, float seconds) {
    // The contact happens while the finger is down; the finger is then lifted so that the drag
    // does not mix with the animation.
    scene.PutTipOn(tool.gameObject(), kPimples[i]);
    scene.Lift();
    scene.TickSeconds(seconds);
  }
  bool Active(const Ref<SpriteRenderer>& layer) { return layer->gameObject().activeSelf(); }
  float Alpha(const Ref<SpriteRenderer>& layer) { return layer->color.a; }
  bool Hinted(int i) { return acne[i]->suggest->activeSelf(); }

  test::AcneScene scene;
  GameObject* face = nullptr;
  Acne* acne[kCount] = {};
};

TEST_F(StickFixture, ArrivesAsksForTheFaceFramingAndShowsEveryHint) {
  GameObject* go = scene.box->Spawn(TypeOfAction::StickAcne);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>{TypeOfAction::StickAcne});
  // The framing is requested at the spawn, but the arrival is announced only after the flight,
  // because the hints and the following depend on the tool being there.
  EXPECT_TRUE(scene.arrivals.empty());
  scene.TickSeconds(AcneStick::kCameraWait + 0.75f + 0.05f);
  EXPECT_EQ(scene.arrivals, std::vector<TypeOfAction>{TypeOfAction::StickAcne});
  ASSERT_EQ(scene.followed.size(), 1u);
  EXPECT_EQ(scene.followed[0].get(), go);
  EXPECT_NEAR(go->transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(go->transform().position().y, -3.84f, 1e-3f);
  for (int i = 0; i < kCount; ++i) EXPECT_TRUE(Hinted(i)) << "pimple " << i;
}

TEST_F(StickFixture, PokeOpensThePimpleWithItsSoundAndTap) {
  AcneStick* stick = SpawnStick();
  scene.PutTipOn(stick->gameObject(), kPimples[0]);
  // The pimple is listed at the contact, ahead of its change of status, so a second contact during
  // the approach finds it already taken.
  ASSERT_EQ(stick->ListIAncePusOut.size(), 1u);
  EXPECT_EQ(stick->ListIAncePusOut[0].get(), acne[0]);
  EXPECT_FALSE(stick->moveTool()->enabled()) << "no dragging while the poke plays";
  EXPECT_EQ(acne[0]->currentStatus, StatusAcne::pus) << "the pimple opens at the prick, not at the contact";
  scene.Lift();
  scene.TickSeconds(kPoke);
  EXPECT_EQ(acne[0]->currentStatus, StatusAcne::pusOut);
  EXPECT_EQ(scene.feedback->Count("poke_acne"), 1);
  scene.TickSeconds(acne[0]->duration);  // the opened look fades in from the prick
  EXPECT_EQ(scene.feedback->vibrations, 1);
  EXPECT_FALSE(Hinted(0));
  EXPECT_FLOAT_EQ(Alpha(acne[0]->pusOut), 1);
  EXPECT_TRUE(stick->moveTool()->enabled());
  // Pulled back clear of the pimple.
  const Vec3 at = stick->transform().position();
  // The stick rests half a unit to the right of the pimple and above it: for pimple 0 at (0.85,
  // 2.9) that is (1.35, 3.4).
  EXPECT_NEAR(at.x, kPimples[0].x + 0.5f, 1e-3f);
  EXPECT_NEAR(at.y, kPimples[0].y + 0.5f, 1e-3f);
}

TEST_F(StickFixture, TouchingTheSamePimpleAgainWithTheLancetDoesNothing) {
  AcneStick* stick = SpawnStick();
  Work(*stick, 0, kPoke);
  Work(*stick, 0, kPoke);
  // The list holds distinct pimples, and its size is what decides when the stick turns over.
  EXPECT_EQ(stick->ListIAncePusOut.size(), 1u);
  EXPECT_EQ(scene.feedback->Count("poke_acne"), 1);
  EXPECT_EQ(scene.feedback->vibrations, 1);
}

TEST_F(StickFixture, TurnsOverAfterTheThirdDistinctPimpleAndHandsItsPimplesOn) {
  AcneStick* stick = SpawnStick();
  Work(*stick, 0, kPoke);
  Work(*stick, 0, kPoke);  // the same pimple again counts for nothing
  Work(*stick, 1, kPoke);
  ASSERT_EQ(Stick(), stick) << "two pimples: still the lancet";
  EXPECT_EQ(End(), nullptr);
  scene.PutTipOn(stick->gameObject(), kPimples[2]);
  scene.Lift();
  // Ends 0.1 s after the third poke, inside the turn: the lancet must still exist here but refuse
  // dragging.
  scene.TickSeconds(kPoke + 0.1f);
  ASSERT_EQ(Stick(), stick) << "turning over";
  EXPECT_FALSE(stick->moveTool()->enabled()) << "no dragging while it turns";
  // Copied by value now, because the stick no longer exists when the loop's position is compared
  // with it.
  const Vec3 stood = stick->transform().position();
  scene.TickSeconds(AcneStick::kTurnTime);
  EXPECT_EQ(Stick(), nullptr) << "the lancet is gone";
  AcneStickEnd* end = End();
  ASSERT_NE(end, nullptr);
  EXPECT_NEAR(end->transform().position().x, stood.x, 1e-3f) << "the loop appears where the lancet stood";
  EXPECT_NEAR(end->transform().position().y, stood.y, 1e-3f);
  ASSERT_EQ(end->ListIAncePusOut.size(), 3u);
  // The hand-over keeps the order of the pokes, so entry 2 is the pimple poked third; the repeated
  // poke on pimple 0 took up no place.
  EXPECT_EQ(end->ListIAncePusOut[2].get(), acne[2]);
  EXPECT_EQ(end->countAcne, 3);
  EXPECT_TRUE(end->moveTool()->enabled());
  EXPECT_EQ(scene.arrivals.size(), 2u) << "the loop end announces itself too";
  // The loop waits for the poked pimples only; the untouched ones are left alone.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Hinted(i)) << "poked pimple " << i;
  for (int i = 3; i < kCount; ++i) {
    EXPECT_FALSE(Hinted(i)) << "untouched pimple " << i;
    EXPECT_EQ(acne[i]->currentStatus, StatusAcne::pus);
    EXPECT_TRUE(Active(acne[i]->pus));
  }
}

TEST_F(StickFixture, TheLoopSqueezesOnlyPokedPimplesAndEndsWhenAllOfThemAre) {
  AcneStick* stick = SpawnStick();
  for (int i = 0; i < 3; ++i) Work(*stick, i, kPoke);
  // The last poke has already played out, so only the turn is left to wait for before the loop can
  // be found.
  scene.TickSeconds(AcneStick::kTurnTime + 0.05f);
  AcneStickEnd* end = End();
  ASSERT_NE(end, nullptr);

  // An untouched pimple: no welling pus, no press, no count.
  Work(*end, 3, kSqueeze);
  // The loop did reach pimple 3, but a pimple still in pus is refused before anything is shown,
  // played or counted.
  EXPECT_TRUE(end->ListAcnePusEnd.empty());
  EXPECT_FLOAT_EQ(Alpha(acne[3]->pusAnim), 0);
  EXPECT_EQ(scene.feedback->Count("remove_acne"), 0);

  Work(*end, 0, kSqueeze);
  EXPECT_EQ(acne[0]->currentStatus, StatusAcne::pusEnd);
  EXPECT_EQ(scene.feedback->Count("remove_acne"), 1);
  Work(*end, 0, kSqueeze);  // the same pimple again
  // A repeated squeeze adds nothing; if it did, pimple 0 done twice and pimple 1 once would make
  // three and end the action with pimple 2 still open.
  EXPECT_EQ(end->ListAcnePusEnd.size(), 1u);
  EXPECT_EQ(scene.feedback->Count("remove_acne"), 1);

  Work(*end, 4, kSqueeze);  // untouched again
  Work(*end, 1, kSqueeze);
  EXPECT_EQ(scene.actionsDone, 0) << "one poked pimple is still open";
  // The poked pimples are hidden together with the last squeeze, not one by one, so the first
  // keeps its layers until then.
  EXPECT_TRUE(Active(acne[0]->pus)) << "nothing is hidden before the action ends";

  Work(*end, 2, kSqueeze);
  // The third distinct squeeze reaches countAcne, and the poked pimples are finished in that same
  // step, ahead of the fly-out.
  EXPECT_EQ(end->ListAcnePusEnd.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(acne[i]->currentStatus, StatusAcne::pusEnd) << i;
    EXPECT_TRUE(acne[i]->doneObject) << i;
    EXPECT_FALSE(Active(acne[i]->pus)) << i;
    EXPECT_FALSE(Active(acne[i]->pusOut)) << i;
    EXPECT_FALSE(Active(acne[i]->pusEnd)) << i;
    EXPECT_FALSE(Active(acne[i]->pusAnim)) << i;
    EXPECT_TRUE(Active(acne[i]->pusDone)) << "healed skin stays on pimple " << i;
  }
  for (int i = 3; i < kCount; ++i) {
    EXPECT_FALSE(acne[i]->doneObject) << "untouched pimple " << i << " is not hidden";
    EXPECT_TRUE(Active(acne[i]->pus)) << i;
  }
  // The looks are final already, but the action is reported only when the loop has flown off,
  // within about a second.
  EXPECT_EQ(scene.actionsDone, 0) << "the action ends when the fly-out does";
  scene.TickSeconds(1.05f);
  EXPECT_EQ(scene.actionsDone, 1);
  EXPECT_EQ(End(), nullptr);
}

TEST_F(StickFixture, TheLoopCountsExactlyThePimplesTheLancetPoked) {
  // The end's own template says 3; the stick poked 2, so two squeezes end the action.
  AcneStick* stick = SpawnStick(2);
  // Pokes 3 and then 4, while the loop squeezes 4 and then 3 below: any order will do, as long as
  // both are done.
  Work(*stick, 3, kPoke);
  Work(*stick, 4, kPoke);
  scene.TickSeconds(AcneStick::kTurnTime + 0.05f);
  AcneStickEnd* end = End();
  ASSERT_NE(end, nullptr);
  // Taken from the list handed over, which replaces the number in the loop's template; with 3 the
  // action would wait for a squeeze that never comes.
  EXPECT_EQ(end->countAcne, 2);
  Work(*end, 4, kSqueeze);
  Work(*end, 3, kSqueeze);
  scene.TickSeconds(1.05f);
  EXPECT_EQ(scene.actionsDone, 1);
  EXPECT_TRUE(acne[3]->doneObject);
  EXPECT_TRUE(acne[4]->doneObject);
  EXPECT_FALSE(acne[0]->doneObject);
}

TEST_F(StickFixture, ANewPimpleMetDuringAPokeFinishesTheRunningPokeFirst) {
  AcneStick* stick = SpawnStick();
  scene.PutTipOn(stick->gameObject(), kPimples[0]);
  ASSERT_EQ(stick->ListIAncePusOut.size(), 1u);
  // The second pimple's trigger reaches the stick while the first poke plays.
  stick->OnTriggerEnter2D(*acne[1]->gameObject().GetComponent<Collider2D>());
  // No frame has run since the contact, so the stick itself must complete the first poke. If it
  // were dropped, pimple 0 would be listed but still in pus, and the loop could not squeeze it.
  EXPECT_EQ(acne[0]->currentStatus, StatusAcne::pusOut) << "the first poke was finished at once";
  ASSERT_EQ(stick->ListIAncePusOut.size(), 2u);
  scene.Lift();
  scene.TickSeconds(kPoke);
  // One poke's time is enough, since the first poke was completed and not queued ahead of this
  // one.
  EXPECT_EQ(acne[1]->currentStatus, StatusAcne::pusOut);
  EXPECT_EQ(scene.feedback->Count("poke_acne"), 2);
}

TEST_F(StickFixture, AnEndGivenNothingToSqueezeEndsTheActionAtOnce) {
  // Spawns the loop directly, without a lancet before it, so the test alone decides what it is
  // handed.
  GameObject* go = scene.box->SpawnTool(scene.engine.resources().Load<Template>("Templates/Tools/AcneStickEnd"), {1, -3, 0}, "the loop end");
  AcneStickEnd* end = go->GetComponent<AcneStickEnd>();
  end->TakePoked({Ref<Acne>(acne[0])});  // never poked: nothing to squeeze
  // TakePoked leaves out pimples that are still in pus, so one handed in makes a count of 0. The
  // action must then end by itself, as there is no squeeze to end it.
  EXPECT_EQ(end->countAcne, 0);
  scene.TickSeconds(1.05f);
  EXPECT_EQ(scene.actionsDone, 1);
  EXPECT_FALSE(acne[0]->doneObject);
}

TEST_F(StickFixture, ContactsBeforeTheArrivalAreIgnored) {
  GameObject* go = scene.box->Spawn(TypeOfAction::StickAcne);
  AcneStick* stick = go->GetComponent<AcneStick>();
  // Called in the frame of the spawn, before any tick, so the stick is still on its way in.
  stick->OnTriggerEnter2D(*acne[0]->gameObject().GetComponent<Collider2D>());
  EXPECT_TRUE(stick->ListIAncePusOut.empty());
}

TEST_F(StickFixture, AQuitDuringThePokeLeavesNoToolAndSpawnsNoLoop) {
  test::LogCapture log;
  // With a count of 1 this single poke would be enough to turn the stick over and bring the loop,
  // so the quit has something to stop.
  AcneStick* stick = SpawnStick(1);
  scene.PutTipOn(stick->gameObject(), kPimples[0]);
  // Published after the contact and before the prick, while the rest of the poke is still to come.
  RxManager::DestroyToolMakeUp().Publish(true);
  scene.Lift();
  // Waits past the poke and the turn, so a step that had outlived the tool would have run and
  // either spawned the loop or logged an error.
  scene.TickSeconds(kPoke + AcneStick::kTurnTime + 0.1f);
  EXPECT_EQ(Stick(), nullptr);
  EXPECT_EQ(End(), nullptr);
  EXPECT_EQ(log.Count("error"), 0);
}

}  // namespace
}  // namespace rp
