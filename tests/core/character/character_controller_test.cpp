/*
 * Creates a character from a fixture template and checks how its controller brings a level to its
 * start. On creation the controller loads the option lists and places its container at the bottom
 * of the view; at the end of that frame it acts on the level's save record. With done steps it has
 * the tool families finish them, publishes the saved picks again and starts the game half a second
 * later; with none it shows the help panel and waits. Recording fakes collect these effects, so
 * the record and the hooks must be set up before Create().
 */
#include "core/character/character_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/character/camera_handle.h"
#include "core/character/register_character_components.h"
#include "core/events/rx_manager.h"
#include "core/flow/i_story_levels.h"
#include "core/flow/game_flow_hooks.h"
#include "core/flow/help_her_panel_hook.h"
#include "core/save/save_progress_make_up.h"
#include "core/sequencer/step_make_up_handle.h"
#include "core/tools/tool_families.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/template.h"
#include "fixtures/character/fake_family.h"
#include "support/log_capture.h"

namespace rp {
namespace {

using test::FakeFeature;

constexpr float kDt = 0.1f;

struct RecordingHelpHer : IHelpHerPanel {
  std::vector<Vec3> shown;
  void ShowHepHer(Vec3 _position) override { shown.push_back(_position); }
};

struct RecordingMusic : IMusic {
  int started = 0;  // StartGame asks for the makeover music once per start
  void PlayMusicMain() override { ++started; }
};

struct CharacterScene {
  Engine engine;
  std::shared_ptr<RecordingHelpHer> helpHer = std::make_shared<RecordingHelpHer>();
  std::shared_ptr<RecordingMusic> music = std::make_shared<RecordingMusic>();
  // Filled in the order the picks are published, which the resume test relies on.
  std::vector<DataPick> worn;
  DataIdSaveMakeUp* record = nullptr;
  GameObject* character = nullptr;

  static EngineConfig Config() {
    EngineConfig config;
    config.resourcesDir = RP_TESTS_DIR "/fixtures/character";
    return config;
  }

  CharacterScene() : engine(Config()) {
    ComponentRegistry& registry = engine.Service<ComponentRegistry>();
    // Components and the fake family go into the registry before a template is instantiated,
    // because templates name their components by type.
    RegisterCharacterComponents(registry);
    ToolFamilies::Of(engine).Add(std::make_unique<test::FakeFamily>(), registry);
    engine.prefs().SetInt(IStoryLevels::kKeyLevelStory, 1);
    HelpHerPanelHook::Set(engine, helpHer);
    GameFlowHooks::Of(engine).SetMusic(music);
    SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
    save->dataProgress = DataSaveProgress::NewRecords(1);
    // Taken after the new records are in place, so a test that edits it changes what the
    // controller restores.
    record = save->GetDataSaveMakeUpByLevel(1);
    // Stands in for the features that wear picks.
    RxManager::ChooseOptionFinal().Subscribe([this](const DataPick& pick) { worn.push_back(pick); });
  }
  GameObject* Create() {
    character = Instantiate(engine, "Characters/TestCharacter");
    return character;
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Tick(kDt);
  }
  std::vector<std::string> Calls(const std::string& path) const {
    // A wrong path yields a one-line list that names it, so the comparison fails with that text
    // instead of a null dereference.
    GameObject* go = character->FindChild(path);
    return go ? go->GetComponent<FakeFeature>()->calls : std::vector<std::string>{"no object " + path};
  }
};

using Calls = std::vector<std::string>;

TEST(CharacterController, LoadsTheLevelsOptionListsWhenCreated) {
  CharacterScene s;
  CharacterController* c = s.Create()->GetComponent<CharacterController>();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->dataOption, nullptr);
  EXPECT_EQ(c->dataOption->Get(TypeOfAction::Hair)->GetLength(), 3);
}

TEST(CharacterController, AResumedLevelFinishesItsDoneStepsRewearsThePicksAndStartsHalfASecondLater) {
  CharacterScene s;
  // Steps 1 and 2 are done; the features of steps 3 and 4 must stay untouched, and the pick in
  // idLen must not be worn.
  s.record->cntDoneStep = 2;
  s.record->progress = 50;
  s.record->idEyeShadow = 1;
  s.record->idHair = 2;
  s.record->idLen = 1;  // a pick of step 3, not reached yet
  s.Create();
  EXPECT_TRUE(s.worn.empty());  // the restore waits for the end of the frame
  s.Tick();

  // The families finish the kinds of the two done steps, inactive features included.
  EXPECT_EQ(s.Calls("Container/Face/AcneLeft"), Calls({"StickAcne"}));
  EXPECT_EQ(s.Calls("Container/Face/AcneRight"), Calls({"StickAcne"}));
  EXPECT_EQ(s.Calls("Container/Face/Eyebrow"), Calls({"Razor"}));
  EXPECT_EQ(s.Calls("Container/Face/EyeDark"), Calls({"EyeMask"}));
  EXPECT_EQ(s.Calls("Container/Face/NoseHair"), Calls({}));  // step 3
  EXPECT_EQ(s.Calls("Container/Face/HairWet"), Calls({}));   // step 4

  // Eye shadow, hair and lip (never picked: pick 0); not the eye mask nor the face decor.
  ASSERT_EQ(s.worn.size(), 3u);
  EXPECT_EQ(s.worn[0].GetTypeOption(), TypeOfAction::BrushEyeShadow);
  EXPECT_EQ(s.worn[0].GetId(), 1);
  EXPECT_EQ(s.worn[1].GetTypeOption(), TypeOfAction::Hair);  // its list names no kind
  EXPECT_EQ(s.worn[1].GetId(), 2);
  EXPECT_EQ(s.worn[2].GetTypeOption(), TypeOfAction::Lip);
  EXPECT_EQ(s.worn[2].GetId(), 0);

  StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
  // The sequencer goes on at index 2, which is step 3, with none of its actions counted yet.
  EXPECT_EQ(sequencer->countStep, 2);
  EXPECT_EQ(sequencer->countAction(), 0);
  // The restore ended with the frame before: these four frames make 0.4 s, and the fifth reaches
  // the 0.5 s of the wait.
  s.Tick(4);
  EXPECT_EQ(s.music->started, 0);
  s.Tick();
  EXPECT_EQ(s.music->started, 1);
  EXPECT_TRUE(s.helpHer->shown.empty());
}

TEST(CharacterController, ANewLevelStandsOnTheBottomEdgeAndAsksForHelpAtItsTalkPoint) {
  CharacterScene s;
  CameraHandle::Statics& view = CameraHandle::StaticsOf(s.engine);
  // The bottom edge is the camera's y less the half height: 0.5 - 4 = -3.5. The camera's x of 1 is
  // not taken over, so the container stays at 0.
  view.limitY = 4;
  view.posCamera = {1, 0.5f};
  s.Create();
  const Vec3 container = s.character->FindChild("Container")->transform().position();
  EXPECT_FLOAT_EQ(container.x, 0);
  EXPECT_FLOAT_EQ(container.y, -3.5f);
  s.Tick();
  ASSERT_EQ(s.helpHer->shown.size(), 1u);
  // The talk point sits 0.5 to the right of the container and 3.2 above it, which gives (0.5,
  // -0.3).
  EXPECT_FLOAT_EQ(s.helpHer->shown[0].x, 0.5f);
  EXPECT_FLOAT_EQ(s.helpHer->shown[0].y, -3.5f + 3.2f);
  EXPECT_EQ(s.Calls("Container/Face/AcneLeft"), Calls({}));
  EXPECT_TRUE(s.worn.empty());
  StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
  // The sequencer already holds its first step although the game has not started.
  EXPECT_NE(sequencer->curStepMakeUp, nullptr);
  EXPECT_EQ(sequencer->countStep, 0);
  // One second, twice the wait of a resumed start, shows that no such timer is running here.
  s.Tick(10);
  EXPECT_EQ(s.music->started, 0);  // only the plea's button starts it
}

TEST(CharacterController, WithoutAHelpHerPanelTheLevelStillStarts) {
  CharacterScene s;
  // With no panel there is no button to start the level, so the controller has to go on by itself.
  // Seven frames cover the restore frame and a half-second wait, 0.6 s in all.
  HelpHerPanelHook::Set(s.engine, nullptr);
  s.Create();
  s.Tick(7);
  EXPECT_EQ(s.music->started, 1);
}

TEST(CharacterController, ACharacterTakenAwayBeforeItsResumedStartStartsNothing) {
  CharacterScene s;
  s.record->cntDoneStep = 1;
  s.Create();
  s.Tick();
  // The frame before did the restore and began the wait, so the object goes while its start is
  // still pending.
  s.engine.scene().Destroy(s.character);
  s.Tick(10);
  EXPECT_EQ(s.music->started, 0);
}

TEST(CharacterController, TheEndPositionUsesTheLimitsOfTheMoment) {
  CharacterScene s;
  CharacterController* c = s.Create()->GetComponent<CharacterController>();
  CameraHandle::Statics& view = CameraHandle::StaticsOf(s.engine);
  // Set after creation, so a position kept from waking would show: the container must move to 1 -
  // 6 = -5.
  view.limitY = 6;
  view.posCamera = {2, 1};
  c->SetPosEndMakeUp();
  const Vec3 p = s.character->FindChild("Container")->transform().position();
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, -5);
}

TEST(CharacterController, ACharacterWithoutItsScriptIsReportedAgainstItsTemplate) {
  CharacterScene s;
  test::LogCapture log;
  // Only the type is given. The message joins the template's path with the JSON path of the field,
  // so the component can be found by its index.
  auto tmpl = Template::FromJson({{"name", "NoScript"}, {"components", {{{"type", "CharacterController"}}}}},
                                 "Characters/NoScript.json");
  Instantiate(s.engine, *tmpl);
  EXPECT_EQ(log.Count("Characters/NoScript.json: /components/0/stepsMakeUp: missing"), 1) << log.lines().front();
}

}  // namespace
}  // namespace rp
