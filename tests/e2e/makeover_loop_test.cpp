// Whole levels walked through the sequencer, the tool box, the camera handle and the
// character, with the stand-in tools of tests/fixtures/tools. The next taps and the
// closing of the step-done panel are the calls those buttons make.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/character/camera_handle.h"
#include "core/character/register_character_components.h"
#include "core/data/zoom_camera_data.h"
#include "core/events/rx_manager.h"
#include "core/save/save_progress_make_up.h"
#include "core/sequencer/register_sequencer_components.h"
#include "core/sequencer/step_make_up_handle.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool_box_manager.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "fixtures/tools/fixture_world.h"

namespace rp {
namespace {

using test::FixtureTool;
using test::FixtureWorld;

struct Spawned {
  TypeOfAction kind;
  Vec3 position;
};

class MakeoverLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCharacterComponents(engine().Service<ComponentRegistry>());
    RegisterSequencerComponents(engine().Service<ComponentRegistry>());
    engine().prefs().SetInt("LEVELSTORY", 1);
    // The fixture camera becomes the makeover camera.
    engine().scene().BeginBatch();
    auto* handle = world.camera->gameObject().AddComponent<CameraHandle>();
    handle->zoomCameraData = engine().resources().Load<ZoomCameraData>("Loop/ZoomCameraData");
    engine().scene().EndBatch();
    ASSERT_TRUE(handle->zoomCameraData);
    ASSERT_TRUE(Instantiate(engine(), "ToolBox"));
    observer = engine().scene().CreateObject("Observer");
    RxManager::ViewCameraByTypeTool().Subscribe(*observer, [this](const TypeOfAction& kind) {
      auto* tool = dynamic_cast<Component*>(ToolBoxManager::Instance()->curToolSpawn());
      spawned.push_back({kind, tool ? tool->transform().position() : Vec3{99, 99, 99}});
    });
    RxManager::ActiveTool().Subscribe(*observer, [this](const TypeOfAction& kind) {
      if (kind == TypeOfAction::Razor) eyeFramingX.push_back(world.camera->transform().position().x);
    });
    RxManager::DoneActionMakeUp().Subscribe(*observer, [this](const bool&) { ++actionsDone; });
    RxManager::DoneStepMakeUp().Subscribe(*observer, [this](const bool&) { stepDoneAt.push_back(engine().time().time); });
    RxManager::ViewCameraByTypeZoom().Subscribe(*observer, [this](const TypeZoom& zoom) {
      if (zoom == TypeZoom::DoneMakeup) ++makeoverEnded;
    });
  }

  Engine& engine() { return world.engine; }

  // Ticks until `done` holds; false after `seconds` of game time without it.
  template <class Pred>
  bool TickUntil(Pred done, float seconds = 10) {
    for (int i = 0; i < int(seconds * 60) && !done(); ++i) world.Tick();
    return done();
  }

  // Plays the current action to its end, as a player would, and waits for its report.
  void PlayCurrentAction() {
    int before = actionsDone;
    FixtureTool* tool = nullptr;
    ASSERT_TRUE(TickUntil([&] {
      tool = dynamic_cast<FixtureTool*>(ToolBoxManager::Instance()->curToolSpawn());
      return tool && tool->arrivals > 0;
    })) << "the tool never arrived";
    if (!tool->finishOnArrival) {
      // Drag the stick from where it arrived until its tip (0.5 above it) meets the spot.
      GameObject* spot = engine().scene().Find("Spot");
      ASSERT_TRUE(spot);
      Vec2 from = tool->transform().position().xy();
      Vec2 to = spot->transform().position().xy() - Vec2{0, 0.5f};
      world.Down(from);
      world.Tick(2);
      for (int i = 1; i <= 10; ++i) {
        world.MoveTo(Vec2::Lerp(from, to, i / 10.0f));
        world.Tick();
      }
      world.Up(to);
    }
    ASSERT_TRUE(TickUntil([&] { return actionsDone > before; })) << "the action never ended";
  }

  void TapNext() {
    lastTapAt = engine().time().time;
    StepMakeUpHandle::Instance()->NextAction();
  }

  FixtureWorld world;
  GameObject* observer = nullptr;
  std::vector<Spawned> spawned;
  std::vector<float> eyeFramingX;
  std::vector<float> stepDoneAt;
  int actionsDone = 0;
  int makeoverEnded = 0;
  float lastTapAt = 0;
};

TEST_F(MakeoverLoop, ThreeStepLevelPlaysToTheEnd) {
  // Starting a level asks the saved progress first; that makes the level's record.
  EXPECT_TRUE(SaveProgressMakeUp::Instance()->CheckLevelPlayIsNew(1));
  ASSERT_TRUE(Instantiate(engine(), "Loop/Character"));
  // A new level: the help-her stand-in starts the makeover by itself.
  ASSERT_TRUE(TickUntil([&] { return !spawned.empty(); }, 3));

  const TypeOfAction steps[3][2] = {{TypeOfAction::StickAcne, TypeOfAction::Razor},
                                    {TypeOfAction::FoamCleanser, TypeOfAction::Razor},
                                    {TypeOfAction::Razor, TypeOfAction::None}};
  const int expectedProgress[3] = {33, 66, 100};
  for (int s = 0; s < 3; ++s) {
    for (int a = 0; a < 2 && steps[s][a] != TypeOfAction::None; ++a) {
      PlayCurrentAction();
      TapNext();
      bool lastOfStep = a == 1 || steps[s][1] == TypeOfAction::None;
      if (lastOfStep && s < 2) {
        // The step-done signal comes half a second after the step's last tap.
        ASSERT_TRUE(TickUntil([&] { return stepDoneAt.size() == size_t(s + 1); }, 2));
        EXPECT_NEAR(stepDoneAt.back() - lastTapAt, 0.5f, 1.5f / 60);
        EXPECT_EQ(SaveProgressMakeUp::Instance()->GetProgressMakeUp(1), expectedProgress[s]);
        // Closing the step-done panel starts the next step.
        StepMakeUpHandle::Instance()->NewActionMakeUp();
      }
    }
  }
  ASSERT_TRUE(TickUntil([&] { return makeoverEnded == 1; }, 2));
  EXPECT_EQ(stepDoneAt.size(), 2u);
  EXPECT_EQ(SaveProgressMakeUp::Instance()->GetProgressMakeUp(1), expectedProgress[2]);
  EXPECT_TRUE(SaveProgressMakeUp::Instance()->CheckLevelIsReplay(1));

  // Every action brought its tool in at the tool box's spawn point.
  ASSERT_EQ(spawned.size(), 5u);
  const TypeOfAction order[5] = {TypeOfAction::StickAcne, TypeOfAction::Razor, TypeOfAction::FoamCleanser,
                                 TypeOfAction::Razor, TypeOfAction::Razor};
  for (size_t i = 0; i < spawned.size(); ++i) {
    EXPECT_EQ(spawned[i].kind, order[i]) << i;
    EXPECT_EQ(spawned[i].position, (Vec3{7, -6, 0})) << i;
  }
  // The three eye actions were framed on the right eye, the left, then the right again.
  ASSERT_EQ(eyeFramingX.size(), 3u);
  EXPECT_NEAR(eyeFramingX[0], 0.8f, 1e-3);
  EXPECT_NEAR(eyeFramingX[1], -0.8f, 1e-3);
  EXPECT_NEAR(eyeFramingX[2], 0.8f, 1e-3);
}

TEST_F(MakeoverLoop, OneActionLevelEndsAtTheFirstTap) {
  engine().prefs().SetInt("LEVELSTORY", 2);
  EXPECT_TRUE(SaveProgressMakeUp::Instance()->CheckLevelPlayIsNew(2));
  ASSERT_TRUE(SaveProgressMakeUp::Instance()->GetDataSaveMakeUpByLevel(2));
  ASSERT_TRUE(Instantiate(engine(), "Loop/CharacterOneAction"));
  ASSERT_TRUE(TickUntil([&] { return !spawned.empty(); }, 3));
  PlayCurrentAction();
  TapNext();
  ASSERT_TRUE(TickUntil([&] { return makeoverEnded == 1; }, 2));
  world.TickSeconds(1);
  EXPECT_TRUE(stepDoneAt.empty());
  EXPECT_EQ(SaveProgressMakeUp::Instance()->GetProgressMakeUp(2), 100);
  EXPECT_FALSE(engine().prefs().HasKey("STEP_SAVE_PROGRESS"));
}

}  // namespace
}  // namespace rp
