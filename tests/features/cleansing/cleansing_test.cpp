// Cleansing and moisturising over a small face of their own: the bottle creams each dot
// once, the hands' foam hides the pimples and brings the sponge in the very physics step
// it is complete (not a step before), the bubbles show only above half foam, the layers keep
// their tint, and the moisturiser's hands end the action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/move_tool_make_up.h"
#include "core/tools/tool_families.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "features/acne/acne_family.h"
#include "features/cleansing/cleanser_bubble.h"
#include "features/cleansing/cleansing_family.h"
#include "features/cleansing/clear_foam.h"
#include "features/cleansing/foam_cleanser.h"
#include "features/cleansing/hand_cleanser.h"
#include "features/cleansing/hand_moiture.h"
#include "features/cleansing/pos_cream_cleanser.h"
#include "features/cleansing/pos_moiture.h"
#include "features/eyes/eyes_family.h"
#include "features/face_masks/face_masks_family.h"
#include "features/hair/hair_family.h"
#include "features/accessories/accessories_family.h"
#include "features/masks/masks_family.h"
#include "support/recording_feedback.h"
#include "support/tool_world.h"

namespace rp {
namespace {

// The references inside the components are paths from the face's root. The tinted colours, such as
// 0.5 green on dot A and 0.95 on the foam layer, let a test tell a change of alpha from a reset to
// white. The dots lie 3 units apart with a radius of 0.3 each, a gap of 2.4, which keeps a touch
// on one clear of the other.
const char* kFace = R"({
  "name": "Face",
  "children": [
    { "name": "Acnes", "components": [ { "type": "AcneParent" } ], "children": [
        { "name": "Pimple", "components": [ { "type": "SpriteRenderer" } ] } ] },
    { "name": "Dots", "children": [
        { "name": "A", "position": [-1.5, 1, 0], "components": [
            { "type": "PosCreamCleanser", "cream": "Dots/A/Cream", "suggest": "Dots/A/Hint" },
            { "type": "CircleCollider2D", "radius": 0.3 } ],
          "children": [ { "name": "Cream", "active": false, "components": [ { "type": "SpriteRenderer", "color": [1, 0.5, 0.5, 1] } ] },
                        { "name": "Hint", "active": false } ] },
        { "name": "B", "position": [1.5, 1, 0], "components": [
            { "type": "PosCreamCleanser", "cream": "Dots/B/Cream", "suggest": "Dots/B/Hint" },
            { "type": "CircleCollider2D", "radius": 0.3 } ],
          "children": [ { "name": "Cream", "active": false, "components": [ { "type": "SpriteRenderer" } ] },
                        { "name": "Hint", "active": false } ] } ] },
    { "name": "Foam", "components": [ { "type": "CleanserBubble", "sprite": "Foam/Layer", "effectBubble": "Foam/Bubbles" } ],
      "children": [ { "name": "Layer", "components": [ { "type": "SpriteRenderer", "sprite": "Sprites/Effects/brush_soft_round.svg",
                                                         "color": [0.9, 0.95, 1, 0] } ] },
                    { "name": "Bubbles", "active": false } ] },
    { "name": "Moist", "position": [0, 2, 0], "components": [
        { "type": "PosMoiture", "cream": "Moist/Cream", "suggest": "Moist/Hint" } ],
      "children": [ { "name": "Cream", "components": [ { "type": "SpriteRenderer", "color": [1, 1, 1, 0] } ] },
                    { "name": "Hint", "active": false } ] },
    { "name": "Dry", "components": [ { "type": "SpriteRenderer" }, { "type": "FaceAfterMoiture", "sprite": "Dry" } ] }
  ]
})";

// The families go in before the face is instantiated, because its JSON names component types such
// as `AcneParent` and `PosCreamCleanser`. `feedback` is declared below but is already set when the
// constructor body hands it to the hook, as member initialisers run first.
struct Cleansing : ::testing::Test {
  Cleansing() {
    world.AddFamily<MasksFamily>();
    world.AddFamily<EyesFamily>();
    world.AddFamily<AcneFamily>();
    world.AddFamily<FaceMasksFamily>();
    world.AddFamily<AccessoriesFamily>();
    world.AddFamily<HairFamily>();
    world.AddFamily<CleansingFamily>();
    FeedbackHook::Set(world.engine, feedback);
    face = Instantiate(world.engine, *Template::FromJson(nlohmann::json::parse(kFace), "cleansing face"));
    RxManager::DoneActionMakeUp().Subscribe([this](const bool&) { ++actionsDone; });
    world.Tick();
  }
  // The condition is tested before each tick, so one that already holds costs no time, and once
  // more for the result. It is therefore called repeatedly and must have no side effects.
  template <class F>
  bool TickUntil(F done, float seconds = 10) {
    for (int i = 0; i < int(seconds / test::ToolWorld::kFrame) && !done(); ++i) world.Tick();
    return done();
  }
  // The path must exist in `kFace`, since the result is used without a null check. Inactive
  // objects are found too, which the hidden hints and bubbles rely on.
  GameObject& At(const char* path) { return *face->FindChild(path); }
  SpriteRenderer& Layer(const char* path) { return *At(path).GetComponent<SpriteRenderer>(); }
  // Looks the tool up afresh and gives null when there is none. Tests call it again after ticking
  // instead of keeping a pointer, because a tool can finish and vanish in any tick.
  template <class T>
  T* Tool() { return world.engine.scene().FindObjectOfType<T>(); }
  // Holds the finger down on `tool` and moves it a little every frame for `frames` frames.
  void Rub(GameObject& tool, int frames) {
    // The position is read once, before the loop, so the rubbing can go on after the tool has
    // destroyed itself. The finger is left down at the end.
    Vec2 at = tool.transform().position().xy();
    world.Down(at);
    world.Tick();
    for (int i = 0; i < frames; ++i) {
      // Ten frames one way, ten back: frames 0 to 9 add 10 * 0.05 = 0.5 and frames 10 to 19 take
      // it off again, so the finger keeps moving yet stays near its start.
      at.x += (i / 10) % 2 ? -0.05f : 0.05f;
      world.MoveTo(at);
      world.Tick();
    }
  }

  test::ToolWorld world;
  std::shared_ptr<test::RecordingFeedback> feedback = std::make_shared<test::RecordingFeedback>();
  GameObject* face = nullptr;
  int actionsDone = 0;
};

TEST_F(Cleansing, TheFoamShowsBubblesOnlyPastHalfAndWashesThePimplesAwayOnlyWhenComplete) {
  // The foam share is published by hand, with no tool in the world, so exact values around each
  // limit can be tried. Exactly 0.5 must still count as not past half.
  RxManager::FacialFoam().Publish(0.5f);
  EXPECT_FALSE(At("Foam/Bubbles").activeSelf()) << "half foam: no bubbles yet";
  RxManager::FacialFoam().Publish(0.51f);
  EXPECT_TRUE(At("Foam/Bubbles").activeSelf());
  EXPECT_FLOAT_EQ(Layer("Foam/Layer").color.a, 0.51f);
  EXPECT_FLOAT_EQ(Layer("Foam/Layer").color.g, 0.95f) << "the foam keeps its tint";
  // Dot A has to be creamed first, as its cream starts inactive. It then fades as the foam grows:
  // at 0.99 foam its alpha is 1 - 0.99 = 0.01.
  At("Dots/A").GetComponent<PosCreamCleanser>()->Cream();
  RxManager::FacialFoam().Publish(0.99f);
  EXPECT_TRUE(At("Acnes").activeSelf()) << "0.99 leaves the pimples";
  EXPECT_NEAR(Layer("Dots/A/Cream").color.a, 0.01f, 1e-5f);
  EXPECT_FLOAT_EQ(Layer("Dots/A/Cream").color.g, 0.5f) << "the dot keeps its tint";
  RxManager::FacialFoam().Publish(1.0f);
  EXPECT_FALSE(At("Acnes").activeSelf());
  EXPECT_FALSE(At("Dots/A/Cream").activeSelf());
}

TEST_F(Cleansing, TheHandsRubOnlyWhileMovingAndBringTheSpongeTheStepTheFoamIsComplete) {
  ASSERT_NE(world.box->Spawn(TypeOfAction::HandClean), nullptr);
  ASSERT_TRUE(TickUntil([&] { return Tool<HandCleanser>() && Tool<HandCleanser>()->moveTool()->enabled(); }, 3));
  HandCleanser* hands = Tool<HandCleanser>();
  // A finger held still does not rub.
  world.Down(hands->transform().position().xy());
  world.Tick(30);
  EXPECT_FLOAT_EQ(hands->currentFoamAlpha, 0);
  Rub(hands->gameObject(), 30);
  EXPECT_GT(hands->currentFoamAlpha, 0);
  EXPECT_EQ(feedback->loops.front(), "start face_massage");
  // The five ticks after the release let the lift take effect before the foam is sampled, so that
  // the 30 ticks that follow can be compared for exact equality.
  world.Up(hands->transform().position().xy());
  world.Tick(5);
  const float kept = hands->currentFoamAlpha;
  world.Tick(30);
  EXPECT_FLOAT_EQ(hands->currentFoamAlpha, kept) << "the foam stays where it was between touches";
  EXPECT_FALSE(feedback->looping);

  // One rubbing step short of complete, then the step that completes it.
  hands->currentFoamAlpha = 1 - hands->speed * 1.5f;
  world.Down(hands->transform().position().xy());
  world.Tick();
  Vec2 at = hands->transform().position().xy();
  bool sawOneStepShort = false;
  // The start value of 1 - 1.5 * speed leaves room for a step that ends below 1 before the one
  // that completes the foam. The loop ends as soon as the hands are gone; `hands` may not be read
  // after that, hence the new lookup on each turn.
  for (int i = 0; i < 20 && Tool<HandCleanser>(); ++i) {
    at.x += 0.05f;
    world.MoveTo(at);
    world.Tick();
    if (Tool<HandCleanser>() && Tool<HandCleanser>()->currentFoamAlpha < 1) {
      sawOneStepShort = true;
      EXPECT_TRUE(At("Acnes").activeSelf());
      EXPECT_EQ(Tool<ClearFoam>(), nullptr);
    }
  }
  // Guards the loop's checks: had the foam been complete on the first tick, they would have been
  // skipped without a failure.
  EXPECT_TRUE(sawOneStepShort);
  // No tick runs between the end of the loop and these checks, so the pimples and the sponge are
  // seen in the state left by the completing step.
  EXPECT_FALSE(At("Acnes").activeSelf()) << "complete foam: the pimples are washed away";
  EXPECT_NE(Tool<ClearFoam>(), nullptr) << "and the sponge comes in the same step";
}

TEST_F(Cleansing, TheBottleCreamsEachDotOnceThenBringsTheHands) {
  GameObject* bottle = world.box->Spawn(TypeOfAction::FoamCleanser);
  ASSERT_NE(bottle, nullptr);
  auto* cleanser = bottle->GetComponent<FoamCleanser>();
  // Matches the two dots of this face, so the bottle is finished once A and B are creamed.
  cleanser->countCream = 2;
  ASSERT_TRUE(TickUntil([&] { return cleanser->moveTool()->enabled(); }, 4));
  EXPECT_TRUE(At("Dots/A/Hint").activeSelf());
  // Dot A is visited twice in a row. The repeat must add neither a cream nor a squeeze, or the
  // bottle would reach its count of two before it got to B.
  for (const char* dot : {"Dots/A", "Dots/A", "Dots/B"}) {
    // The bottle is busy after a squeeze, so each visit waits until it can be moved again. Its
    // existence is tested first, because `cleanser` must not be read once the bottle has gone.
    ASSERT_TRUE(TickUntil([&] { return !Tool<FoamCleanser>() || cleanser->moveTool()->enabled(); }, 3));
    if (!Tool<FoamCleanser>()) break;
    world.Down(bottle->transform().position().xy());
    world.Tick();
    world.MoveTo(At(dot).transform().position().xy());
    world.Tick(4);
    world.Up(At(dot).transform().position().xy());
    world.Tick(2);
  }
  EXPECT_TRUE(At("Dots/A/Cream").activeSelf());
  EXPECT_FALSE(At("Dots/A/Hint").activeSelf());
  ASSERT_TRUE(TickUntil([&] { return Tool<HandCleanser>() != nullptr; }, 4));
  EXPECT_TRUE(At("Dots/B/Cream").activeSelf());
  EXPECT_EQ(feedback->Count("squeeze_cleanser"), 2) << "the dot touched twice is creamed once";
}

TEST_F(Cleansing, TheMoisturiserHandsMeltTheDotsAndTheDryLookAndEndTheAction) {
  At("Moist").GetComponent<PosMoiture>()->Cream();
  ASSERT_NE(world.box->Spawn(TypeOfAction::HandMoiture), nullptr);
  ASSERT_TRUE(TickUntil([&] { return Tool<HandMoiture>() && Tool<HandMoiture>()->moveTool()->enabled(); }, 3));
  // Starting at half foam makes the fade visible after a few frames: any rubbing takes the foam
  // above 0.5 and so the dry look's alpha, which runs the opposite way, below 0.5.
  Tool<HandMoiture>()->currentFoamAlpha = 0.5f;
  Rub(Tool<HandMoiture>()->gameObject(), 5);
  EXPECT_LT(Layer("Dry").color.a, 0.5f);
  EXPECT_NEAR(Layer("Moist/Cream").color.a, Layer("Dry").color.a, 1e-5f);
  // Far more frames than the hands need. The rubbing carries on after they finish, and the action
  // must still be reported once only.
  Rub(Tool<HandMoiture>()->gameObject(), 400);
  EXPECT_EQ(actionsDone, 1);
  EXPECT_FALSE(At("Moist").activeSelf());
  EXPECT_EQ(Tool<ClearFoam>(), nullptr) << "no sponge after the moisturiser";
}

// No tool is spawned: the finished state is applied to the face directly, one action at a time.
// The foam step must also clear the pimples, as the hands would have done in play.
TEST_F(Cleansing, AResumedLevelFindsTheFoamAndTheDryLookGone) {
  ToolFamilies::Of(world.engine).ForceFinishAction(TypeOfAction::FoamCleanser, *face);
  EXPECT_FALSE(At("Foam").activeSelf());
  EXPECT_FALSE(At("Acnes").activeSelf());
  ToolFamilies::Of(world.engine).ForceFinishAction(TypeOfAction::Moiture, *face);
  EXPECT_FALSE(At("Dry").activeSelf());
  EXPECT_FALSE(At("Moist").activeSelf());
}

}  // namespace
}  // namespace rp
