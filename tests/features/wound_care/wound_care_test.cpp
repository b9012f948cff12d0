// The wound care over a small face of its own: the swab's stain grows at its speed only over
// the scratch, over any number of touches; the cleaned scratch fades and its bandage comes;
// each bandage carries its own kind; a scar bandage treats a scratch too; and a resumed
// level shows healed skin, not a faded scratch.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/data_bandage.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/move_tool_make_up.h"
#include "core/tools/tool_families.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "features/eyes/eyes_family.h"
#include "features/masks/masks_family.h"
#include "features/wound_care/bandage.h"
#include "features/wound_care/cleaning_forcep.h"
#include "features/wound_care/scar.h"
#include "features/wound_care/scratch.h"
#include "features/wound_care/wound_care_family.h"
#include "support/recording_feedback.h"
#include "support/tool_world.h"

namespace rp {
namespace {

// These points repeat the positions in the face's JSON below and must be changed together with
// them. kElsewhere lies on the Other box, so a tool held there touches a collider that belongs to
// no wound.
constexpr Vec2 kScratch{-1.8f, 0.5f};
constexpr Vec2 kScar{1.8f, 2.0f};
constexpr Vec2 kElsewhere{0, -1.5f};

// The two wounds are built differently on purpose of coverage: the scratch has its collider on a
// child, the scar on its own object. Hints and the healed scar start inactive, so a test that
// finds them active knows that something switched them on.
const char* kFace = R"({
  "name": "Face",
  "children": [
    { "name": "Scratch", "position": [-1.8, 0.5, 0], "components": [ { "type": "Scratch", "suggest": "Scratch/Hint" } ],
      "children": [ { "name": "Picture", "components": [ { "type": "SpriteRenderer" } ] },
                    { "name": "Trigger", "components": [ { "type": "BoxCollider2D", "size": [1.2, 0.8] } ] },
                    { "name": "Hint", "active": false } ] },
    { "name": "Scar", "position": [1.8, 2.0, 0], "components": [
        { "type": "Scar", "before": "Scar/Before", "after": "Scar/After", "suggest": "Scar/Hint" },
        { "type": "BoxCollider2D", "size": [1.0, 0.6] } ],
      "children": [ { "name": "Before", "components": [ { "type": "SpriteRenderer" } ] },
                    { "name": "After", "active": false, "components": [ { "type": "SpriteRenderer" } ] },
                    { "name": "Hint", "active": false } ] },
    { "name": "Other", "position": [0, -1.5, 0], "components": [ { "type": "BoxCollider2D", "size": [1, 1] } ] }
  ]
})";

// Sets up a world with the three tool families, a recording feedback and the small face, and
// collects each bandage event that is published. The families are added before the face is
// instantiated, because its JSON names wound components by type.
struct WoundCare : ::testing::Test {
  WoundCare() {
    world.AddFamily<MasksFamily>();
    world.AddFamily<EyesFamily>();
    world.AddFamily<WoundCareFamily>();
    FeedbackHook::Set(world.engine, feedback);
    face = Instantiate(world.engine, *Template::FromJson(nlohmann::json::parse(kFace), "wound face"));
    scratch = face->FindChild("Scratch")->GetComponent<Scratch>();
    scar = face->FindChild("Scar")->GetComponent<Scar>();
    RxManager::NewBandageMask().Subscribe([this](const DataBandage& d) { bandages.push_back(d); });
    world.Tick();
  }
  // Runs frames until the condition holds or the time is used up, and returns whether it holds at
  // the end. The condition is tested before each frame, so one that is already true costs no time,
  // and once more for the result, so it should have no side effects.
  template <class F>
  bool TickUntil(F done, float seconds = 10) {
    for (int i = 0; i < int(seconds / test::ToolWorld::kFrame) && !done(); ++i) world.Tick();
    return done();
  }
  // Looks the tool up afresh on each call and gives null once none is in the scene, which lets
  // tests ask about a tool that may have been destroyed in the meantime.
  template <class T>
  T* Tool() { return world.engine.scene().FindObjectOfType<T>(); }
  // A null tool gives false, since dynamic_cast passes null through. Otherwise the tool can be
  // dragged only while it has a move tool and that is enabled.
  bool Draggable(Component* tool) {
    auto* t = dynamic_cast<ToolMakeUp*>(tool);
    return t && t->moveTool() && t->moveTool()->enabled();
  }
  // Takes the tool and puts it on `to`, the finger kept down.
  void HoldOn(GameObject& tool, Vec2 to) {
    // The press gets a frame of its own at the tool's position, so the tool is picked up before
    // the finger moves. A call takes three frames in all, which timing checks have to allow for.
    world.Down(tool.transform().position().xy());
    world.Tick();
    world.MoveTo(to);
    world.Tick(2);
  }

  // Members are initialised before the constructor's body runs, so the feedback already exists
  // when it is handed to the engine there.
  test::ToolWorld world;
  std::shared_ptr<test::RecordingFeedback> feedback = std::make_shared<test::RecordingFeedback>();
  GameObject* face = nullptr;
  Scratch* scratch = nullptr;
  Scar* scar = nullptr;
  std::vector<DataBandage> bandages;
};

TEST_F(WoundCare, TheStainGrowsAtItsSpeedOnlyOverTheScratchThenTheBandageComes) {
  ASSERT_NE(world.box->Spawn(TypeOfAction::CleaningForcep), nullptr);
  CleaningForcep* forceps = Tool<CleaningForcep>();
  // At 0.5 per second a full stain takes two seconds on the scratch. The test spends them as 0.5,
  // 1.0 and 0.6 seconds, giving about 0.25, then 0.75, then past 1, with a pause in between that
  // must add nothing.
  forceps->speed = 0.5f;
  ASSERT_TRUE(TickUntil([&] { return Draggable(forceps); }, 4));
  EXPECT_TRUE(scratch->suggest->activeSelf());
  EXPECT_TRUE(scratch->_collider->enabled());
  HoldOn(forceps->gameObject(), kScratch);
  world.TickSeconds(0.5f);
  HoldOn(forceps->gameObject(), kElsewhere);  // off the scratch, onto something else
  // Read only after the swab has left, so the frames spent moving are already included and the
  // value can be compared exactly after the pause.
  const float paused = forceps->curAlpha;
  EXPECT_NEAR(paused, 0.25f, 0.05f);  // half a second, and the frames of the moves on and off
  world.TickSeconds(1);
  EXPECT_FLOAT_EQ(forceps->curAlpha, paused) << "the stain waits while the swab is off the scratch";
  EXPECT_NEAR(forceps->redCotton->color.a, paused, 1e-5f);
  HoldOn(forceps->gameObject(), kScratch);
  world.TickSeconds(1.0f);
  EXPECT_NEAR(forceps->curAlpha, 0.75f, 0.07f);
  EXPECT_EQ(feedback->loops.back(), "start wipe_surface");
  world.TickSeconds(0.6f);
  // The forceps may already be gone or may only have stopped being draggable; both mean that the
  // cleaning has ended. They are looked up again here because the earlier pointer may no longer be
  // valid.
  EXPECT_TRUE(TickUntil([&] { return Tool<CleaningForcep>() == nullptr || !Draggable(Tool<CleaningForcep>()); }, 1));
  EXPECT_FLOAT_EQ(scratch->sprite->color.a, Scratch::kCleanedAlpha) << "two seconds on the scratch in all: cleaned";
  EXPECT_FALSE(scratch->suggest->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return Tool<Bandage>() != nullptr; }, 3));
  // A bandage spawned directly is of the scar kind, as the next test shows, so the scratch kind
  // here must have been set by the forceps.
  EXPECT_EQ(Tool<Bandage>()->_typeBandage, TypeBandage::scratch) << "the forceps bring the scratch's bandage";
}

TEST_F(WoundCare, EachBandageCarriesItsKindAndAScarBandageTreatsAScratchToo) {
  ASSERT_NE(world.box->Spawn(TypeOfAction::Bandage), nullptr);
  Bandage* bandage = Tool<Bandage>();
  EXPECT_EQ(bandage->_typeBandage, TypeBandage::scar);
  ASSERT_TRUE(TickUntil([&] { return Draggable(bandage); }, 3));
  EXPECT_TRUE(scar->suggest->activeSelf());
  // A directly spawned bandage is meant for the scar, so the test switches on the scratch's
  // collider itself to let the bandage find it.
  scratch->_collider->SetEnabled(true);  // the scratch waits for its bandage too
  HoldOn(bandage->gameObject(), kElsewhere);
  world.Tick(3);
  EXPECT_TRUE(bandages.empty()) << "only a wound takes a bandage";
  HoldOn(bandage->gameObject(), kScratch);
  ASSERT_TRUE(TickUntil([&] { return !bandages.empty(); }, 2));
  // The event reports the kind of the bandage and not of the wound it landed on.
  EXPECT_EQ(bandages[0].typeBandage, TypeBandage::scar);
  EXPECT_NEAR(bandages[0].position.x, kScratch.x, 1e-3f);
  EXPECT_FALSE(scratch->gameObject().activeSelf()) << "the scratch heals under the bandage";
  EXPECT_EQ(feedback->Count("apply_mask"), 1);
}

TEST_F(WoundCare, TheScarHealsUnderItsBandage) {
  ASSERT_NE(world.box->Spawn(TypeOfAction::Bandage), nullptr);
  ASSERT_TRUE(TickUntil([&] { return Draggable(Tool<Bandage>()); }, 3));
  HoldOn(Tool<Bandage>()->gameObject(), kScar);
  ASSERT_TRUE(TickUntil([&] { return !bandages.empty(); }, 2));
  EXPECT_FALSE(scar->before->activeSelf());
  EXPECT_TRUE(scar->after->activeSelf());
  world.Tick(2);
  EXPECT_EQ(Tool<Bandage>(), nullptr) << "the peel-off page takes the bandage's place";
}

TEST_F(WoundCare, AResumedFaceShowsHealedSkinNotAFadedScratch) {
  // No tool is spawned: the families put the face straight into its finished state. In play a
  // cleaned scratch stays visible, faded, until its bandage arrives. That bandage follows from the
  // forceps' action, so restoring the action has to hide the scratch completely.
  ToolFamilies::Of(world.engine).ForceFinishAction(TypeOfAction::CleaningForcep, *face);
  EXPECT_FALSE(scratch->gameObject().activeSelf());
  EXPECT_TRUE(scar->before->activeSelf()) << "the scar waits for its own bandage";
  ToolFamilies::Of(world.engine).ForceFinishAction(TypeOfAction::Bandage, *face);
  EXPECT_FALSE(scar->before->activeSelf());
  EXPECT_TRUE(scar->after->activeSelf());
}

}  // namespace
}  // namespace rp
