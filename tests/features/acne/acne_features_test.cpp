// The acne family's face features on their shipped templates: a pimple's states and
// looks, the group and the cleanser foam, the blackheads, the nose hairs, and the finish
// operations a resumed level calls, which must show the finished look at once.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/particles/particle_emitter.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "features/acne/acne.h"
#include "features/acne/acne_parent.h"
#include "features/acne/black_nose.h"
#include "features/acne/nose_hair.h"
#include "features/acne/acne_test_scene.h"

namespace rp {
namespace {

// Drives the face features directly, without a tool: tests call a pimple's, nose hair's or group's
// own methods, or publish on the ActiveTool and FacialFoam channels, then let scene time run and
// read status, alpha and active switches. A pimple goes from pus through pusOut to pusEnd, and
// much of what is checked depends on calling PusOut before PusEnd. Status changes within the call,
// while the looks fade in over time, so checks on alpha need ticks first. The restore cases are
// the exception, as their looks must be right without a tick.
const char* kFace = R"({
  "name": "Face",
  "children": [
    { "name": "Acnes", "components": [ { "type": "AcneParent" } ], "children": [
      { "template": "Templates/Features/Acne", "name": "Acne0", "position": [0.85, 2.9, 0] },
      { "template": "Templates/Features/Acne", "name": "Acne1", "position": [-2.15, -0.25, 0] } ] },
    { "template": "Templates/Features/BlackNose" },
    { "template": "Templates/Features/NoseHair" }
  ]
})";

struct FeatureFixture : ::testing::Test {
  void SetUp() override {
    face = scene.Build(kFace);
    acne = face->FindChild("Acnes/Acne0")->GetComponent<Acne>();
    other = face->FindChild("Acnes/Acne1")->GetComponent<Acne>();
    parent = face->FindChild("Acnes")->GetComponent<AcneParent>();
    nose = face->GetComponentInChildren<BlackNose>(true);
    hairs = face->GetComponentsInChildren<NoseHair>(true);
  }
  // Reads the layer's own switch, so a layer still counts as on when a parent of it is off.
  static bool Active(const Ref<SpriteRenderer>& layer) { return layer->gameObject().activeSelf(); }

  test::AcneScene scene;
  GameObject* face = nullptr;
  Acne* acne = nullptr;
  Acne* other = nullptr;
  AcneParent* parent = nullptr;
  BlackNose* nose = nullptr;
  std::vector<NoseHair*> hairs;
};

TEST_F(FeatureFixture, APimpleOnlyMovesForward) {
  // PusEnd works from pusOut alone; called in the pus state it leaves the pimple as it was.
  acne->PusEnd();  // not opened yet
  EXPECT_EQ(acne->currentStatus, StatusAcne::pus);
  acne->PusOut();
  acne->PusOut();
  EXPECT_EQ(acne->currentStatus, StatusAcne::pusOut);
  // One vibration for two calls shows that the repeated PusOut stops before its feedback, and does
  // not merely set the same status again.
  EXPECT_EQ(scene.feedback->vibrations, 1) << "the second poke is ignored";
  acne->PusEnd();
  EXPECT_EQ(acne->currentStatus, StatusAcne::pusEnd);
  acne->PusOut();
  EXPECT_EQ(acne->currentStatus, StatusAcne::pusEnd);
}

TEST_F(FeatureFixture, TheSqueezeRevealsTheDropAndHealsTheSkin) {
  acne->PusOut();
  scene.TickSeconds(acne->duration);
  EXPECT_FLOAT_EQ(acne->pusOut->color.a, 1);
  acne->PusAnim();
  // The drop is given a quarter of a second on top of its fade before full alpha is expected.
  scene.TickSeconds(0.25f + acne->duration);
  EXPECT_FLOAT_EQ(acne->pusAnim->color.a, 1);
  // Taken once the drop has settled and before PusEnd, so the rise of 0.01 checked below belongs
  // to the squeeze alone.
  const float animY = acne->pusAnim->transform().position().y;
  acne->PusEnd();
  // The healing takes longer than one fade: one and a half durations, with 0.05 s to spare for the
  // frame steps.
  scene.TickSeconds(acne->duration * 1.5f + 0.05f);
  EXPECT_FLOAT_EQ(acne->pusOut->color.a, 0);
  EXPECT_FLOAT_EQ(acne->pusAnim->color.a, 0);
  EXPECT_FLOAT_EQ(acne->pus->color.a, 0);
  EXPECT_FLOAT_EQ(acne->pusDone->color.a, 1);
  EXPECT_NEAR(acne->pusAnim->transform().position().y, animY + 0.01f, 1e-4f);
  EXPECT_NEAR(acne->spriteMaskPusEnd->transform().localPosition().y, acne->heightMask, 1e-5f);
}

TEST_F(FeatureFixture, PressingAnUnpokedPimpleWellsUpButDoesNotSqueeze) {
  // PusAnim shows the drop but does not advance the status, so the PusEnd below still finds the
  // pimple in pus and is ignored.
  acne->PusAnim();
  scene.TickSeconds(0.25f + acne->duration);
  EXPECT_FLOAT_EQ(acne->pusAnim->color.a, 1);
  acne->PusEnd();
  EXPECT_EQ(acne->currentStatus, StatusAcne::pus);
}

TEST_F(FeatureFixture, HintsFollowTheEndOfTheStickThatIsOut) {
  RxManager::ActiveTool().Publish(TypeOfAction::BrushAcnePeek);
  EXPECT_FALSE(acne->suggest->activeSelf()) << "other tools leave the pimples alone";
  // Both ends of the stick publish the same kind, so a pimple tells them apart by order: the first
  // StickAcne is the lancet, the next one the loop. The brush published before does not count as a
  // turn.
  RxManager::ActiveTool().Publish(TypeOfAction::StickAcne);  // the lancet
  EXPECT_TRUE(acne->suggest->activeSelf());
  EXPECT_TRUE(other->suggest->activeSelf());
  acne->PusOut();
  EXPECT_FALSE(acne->suggest->activeSelf());
  RxManager::ActiveTool().Publish(TypeOfAction::StickAcne);  // the loop
  EXPECT_TRUE(acne->suggest->activeSelf()) << "poked: waits for the loop";
  // This pimple is still in pus, where PusEnd does nothing, so a hint would invite a squeeze that
  // cannot happen.
  EXPECT_FALSE(other->suggest->activeSelf()) << "untouched: the loop will not squeeze it";
  acne->PusAnim();
  EXPECT_FALSE(acne->suggest->activeSelf());
}

TEST_F(FeatureFixture, TheHintPulsesWhileShownAndResetsWhenHidden) {
  Transform& hint = acne->suggest->transform();
  // Later scales are compared with the one the template gives, which need not be 1.
  const Vec3 authored = hint.localScale();
  acne->suggest->SetActive(true);
  scene.TickSeconds(0.3f);
  EXPECT_GT(hint.localScale().x, authored.x * 1.01f);
  scene.TickSeconds(0.6f);
  // Read 0.9 s after the hint came on, so a single pulse that had died away by then would fail.
  const float later = hint.localScale().x;
  EXPECT_GT(later, authored.x) << "it keeps going";
  acne->suggest->SetActive(false);
  // Hiding must restore the exact scale; otherwise the next pulse would start from a swollen hint.
  EXPECT_FLOAT_EQ(hint.localScale().x, authored.x);
}

// Cleanser foam at full opacity washes the pimples off; anything less leaves them.
struct FoamCase {
  float opacity;
  bool pimplesLeft;
};
// GoogleTest finds this by argument type and uses it in messages, so a failing case reads "foam
// 0.99" and not as raw bytes.
void PrintTo(const FoamCase& c, std::ostream* os) { *os << "foam " << c.opacity; }

class FoamFixture : public FeatureFixture, public ::testing::WithParamInterface<FoamCase> {};

TEST_P(FoamFixture, FullFoamWashesThePimplesAway) {
  RxManager::FacialFoam().Publish(GetParam().opacity);
  EXPECT_EQ(parent->gameObject().activeSelf(), GetParam().pimplesLeft);
  // Counts the parents' switches as well, so a pimple is gone as soon as its group is off,
  // whatever its own switch says.
  EXPECT_EQ(acne->gameObject().activeInHierarchy(), GetParam().pimplesLeft);
}

// The values close in on the limit from both sides: 0.99 leaves the pimples, 1.0 washes them off,
// and 1.2 shows that going past full opacity works like full.
INSTANTIATE_TEST_SUITE_P(Foam, FoamFixture,
                         ::testing::Values(FoamCase{0.5f, true}, FoamCase{0.99f, true}, FoamCase{1.0f, false},
                                           FoamCase{1.2f, false}));

// The finish operations of a resumed level: each shows its feature's finished look in the
// same call, with no frame ticked.
struct RestoreCase {
  // Also becomes the test's name suffix, so it must stay unique once its spaces are underscores.
  const char* name;
  std::function<void(FeatureFixture&)> run;
  // Kept apart from run so that it can be called twice: right after the finish and again a second
  // later.
  std::function<void(FeatureFixture&)> check;
};

const RestoreCase kRestores[] = {
    {"pimple Hide",
     [](FeatureFixture& f) { f.acne->Hide(); },
     [](FeatureFixture& f) {
       EXPECT_FALSE(FeatureFixture::Active(f.acne->pus));
       EXPECT_FALSE(FeatureFixture::Active(f.acne->pusOut));
       EXPECT_FALSE(FeatureFixture::Active(f.acne->pusAnim));
       EXPECT_FALSE(FeatureFixture::Active(f.acne->pusEnd));
       EXPECT_TRUE(FeatureFixture::Active(f.acne->pusDone));
       EXPECT_TRUE(f.acne->doneObject);
       EXPECT_TRUE(FeatureFixture::Active(f.other->pus)) << "only the pimple asked";
     }},
    {"group ForceFinish",
     [](FeatureFixture& f) { f.parent->ForceFinish(); },
     [](FeatureFixture& f) {
       EXPECT_FALSE(f.acne->gameObject().activeInHierarchy());
       EXPECT_FALSE(f.other->gameObject().activeInHierarchy());
     }},
    {"blackheads TreatMent",
     [](FeatureFixture& f) { f.nose->TreatMent(); },
     [](FeatureFixture& f) {
       EXPECT_FALSE(FeatureFixture::Active(f.nose->anceBlack));
       // Only the blackhead layer goes; the nose object itself has to stay on.
       EXPECT_TRUE(f.nose->gameObject().activeSelf());
       // The strip is judged by its alpha, not by its switch.
       EXPECT_FLOAT_EQ(f.nose->spriteAcnePeek->color.a, 0) << "no strip on the finished nose";
     }},
    {"nose hair ForceFinish",
     [](FeatureFixture& f) {
       for (NoseHair* h : f.hairs) h->ForceFinish();
     },
     [](FeatureFixture& f) {
       for (NoseHair* h : f.hairs) {
         EXPECT_FALSE(h->gameObject().activeSelf());
         EXPECT_TRUE(h->doneObject);
       }
     }},
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class RestoreFixture : public FeatureFixture, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreFixture, FinishesAtOnce) {
  GetParam().run(*this);
  GetParam().check(*this);
  // And nothing undoes it later.
  scene.TickSeconds(1);
  GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(Restore, RestoreFixture, ::testing::ValuesIn(kRestores),
                         [](const auto& info) {
                           // GoogleTest allows no spaces in test names, so "pimple Hide" becomes
                           // "pimple_Hide".
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == ' ') c = '_';
                           return n;
                         });

TEST_F(FeatureFixture, ARestoredPimpleStaysFinishedWhenTheSqueezeWasHalfWay) {
  acne->PusOut();
  acne->PusEnd();
  acne->Hide();  // the restore lands while the squeeze animates
  // Two durations outlast the squeeze, so a step of it that had survived Hide would have switched
  // or faded its layers by now.
  scene.TickSeconds(acne->duration * 2);
  EXPECT_FALSE(Active(acne->pus));
  EXPECT_FALSE(Active(acne->pusEnd));
  EXPECT_TRUE(acne->doneObject);
}

TEST_F(FeatureFixture, NoseHairsWaitForTheScissors) {
  // An ASSERT, because the tests index hairs[0] and hairs[1]; the one NoseHair template brings
  // both.
  ASSERT_EQ(hairs.size(), 2u);
  for (NoseHair* h : hairs) {
    EXPECT_FALSE(h->_collider->enabled());
    EXPECT_FALSE(h->suggest->activeSelf());
  }
  RxManager::ActiveTool().Publish(TypeOfAction::StickAcne);
  EXPECT_FALSE(hairs[0]->_collider->enabled());
  RxManager::ActiveTool().Publish(TypeOfAction::Scissors);
  for (NoseHair* h : hairs) {
    EXPECT_TRUE(h->_collider->enabled());
    EXPECT_TRUE(h->suggest->activeSelf());
  }
}

TEST_F(FeatureFixture, CuttingFadesTheHairWithFlyingBitsThenTheHairGoes) {
  RxManager::ActiveTool().Publish(TypeOfAction::Scissors);
  NoseHair& hair = *hairs[0];
  hair.Cutting();
  // The collider goes off within the call, so the scissors cannot touch the same hair again while
  // it fades.
  EXPECT_FALSE(hair._collider->enabled());
  EXPECT_TRUE(hair.effect->gameObject().activeSelf());
  EXPECT_TRUE(hair.effect->isPlaying());
  EXPECT_FALSE(hair.suggest->activeSelf());
  scene.TickSeconds(hair.timeCut / 2);
  // The wide band around one half checks that the fade is gradual without fixing its curve or the
  // exact frame.
  EXPECT_GT(hair.sprite->color.a, 0.2f);
  EXPECT_LT(hair.sprite->color.a, 0.8f);
  EXPECT_TRUE(hair.gameObject().activeSelf());
  // Comes half way through the fade. If it started the fade anew, a timeCut of 1 s would end at
  // 1.5 s, and the hair would still be on at the check at 1.05 s.
  hair.Cutting();  // a second cut changes nothing
  scene.TickSeconds(hair.timeCut / 2 + 0.05f);
  EXPECT_FALSE(hair.gameObject().activeSelf());
  EXPECT_TRUE(hair.doneObject);
  EXPECT_FALSE(hair.effect->gameObject().activeSelf());
  EXPECT_TRUE(hairs[1]->gameObject().activeSelf()) << "the other hair is still there";
}

TEST_F(FeatureFixture, TheScissorsWorkAtTheCuttingPoint) {
  NoseHair& hair = *hairs[0];
  // Compares addresses, so GetTransform must hand out the cutting point's own transform; a pimple,
  // which has no such point, hands out its own.
  EXPECT_EQ(&hair.GetTransform(), &hair.posCut->transform());
  EXPECT_EQ(&acne->GetTransform(), &acne->transform());
}

}  // namespace
}  // namespace rp
