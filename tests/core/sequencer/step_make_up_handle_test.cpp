/*
 * Drives StepMakeUpHandle through scripted levels and checks what it saves, what it publishes and
 * in which order. The fixture puts one recorder behind the game-flow hooks, subscribes to the
 * RxManager subjects and gives the tool box probe tools, so hook calls, published events and
 * spawns all land in the same list. A test loads a script with SetStepMakeUp, begins it with
 * StartGame, taps with NextAction, and calls NewActionMakeUp where the closing step panel would.
 * Engine ticks let the delayed work happen, and the saved state is read back through prefs and
 * SaveProgressMakeUp.
 */
#include "core/sequencer/step_make_up_handle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/character/back_ground_controller.h"
#include "core/character/camera_handle.h"
#include "core/character/character_controller.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/save_progress_make_up.h"
#include "core/sequencer/game_manager.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool_box_manager.h"
#include "core/tools/tool_families.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "support/log_capture.h"
#include "support/template_family.h"

namespace rp {
namespace {

using Calls = std::vector<std::string>;
using K = TypeOfAction;

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when TypeZoom grows; a value outside the cases prints as "?".
const char* ZoomName(TypeZoom z) {
  switch (z) {
    case TypeZoom::DoneStep: return "DoneStep";
    case TypeZoom::Default: return "Default";
    case TypeZoom::Center: return "Center";
    case TypeZoom::DoneMakeup: return "DoneMakeup";
  }
  return "?";
}

// Stands in for every outside part the sequencer calls, writing each call into one list so
// that tests see the order across them. The fade holds its covered work until the test
// runs it.
struct FlowRecorder : IGameAnalytics, IPublisherLog, IStepDonePanel, IStoryLevels, IMusic, IScreenFlow {
  Calls* calls = nullptr;
  // The tests expect this number in event names, log entries and save lookups, and the fourth
  // entry, index 3, of the background lists.
  int level = 4;
  int coins = 0;
  // Empty until RunFade is called, so a test can assert on it to prove that a fade was asked for.
  std::function<void()> covered;

  void LogEvent(const std::string& name, const AnalyticsParams& params) override {
    std::string s = "event " + name;
    // Parameters are appended in the order the container yields them; the expected strings rely on
    // step coming before action.
    for (auto& [k, v] : params) s += " " + k + "=" + v;
    calls->push_back(s);
  }
  void LogCheckPointEvent(int n) override { calls->push_back("checkpoint " + std::to_string(n)); }
  void LogLevelAchieved(int l, int score) override {
    calls->push_back("af_level_achieved " + std::to_string(l) + " " + std::to_string(score));
  }
  void LogLevelStart(int l, int coins) override {
    calls->push_back("level start " + std::to_string(l) + " " + std::to_string(coins));
  }
  void LogLevelComplete(int l, int seconds) override {
    calls->push_back("level complete " + std::to_string(l) + " " + std::to_string(seconds));
  }
  void LogLevelFail(int, int) override {}
  void SendLevelLog(int l, const std::string& d, LevelLogStatus st, int dur, int wave) override {
    calls->push_back("KLevelLog " + std::to_string(l) + " " + d + " " + std::to_string(int(st)) + " " +
                     std::to_string(dur) + " " + std::to_string(wave));
  }
  void SendResourceLog(ResourceFlow f, const std::string& item, const std::string& cur, const std::string& id,
                       int64_t amount, int l) override {
    calls->push_back("KResourceLog " + std::to_string(int(f)) + " " + item + " " + cur + " " + id + " " +
                     std::to_string(amount) + " " + std::to_string(l));
  }
  void SendAdLog(AdLogType type, const std::string& where, int l) override {
    // Enums are written as their numbers, so "KAdLog 1 doneStep 4" reads as type, place and level.
    calls->push_back("KAdLog " + std::to_string(int(type)) + " " + where + " " + std::to_string(l));
  }
  void SendAdRevenueLog(AdLogType, const std::string&, const std::string&, const std::string&, double,
                        const std::string&, const std::string&, int) override {}
  void LoadDataIcon() override { calls->push_back("LoadDataIcon"); }
  int Total_Money_Collect_Turn() const override { return coins; }
  int GetLevelStory() const override { return level; }
  void SetLevelStory(int l) override { level = l; }
  // One above GetLevelStory, so code that reads the wrong one of the two shows 5 where the tests
  // expect 4.
  int GetCurrentLevelStory() const override { return level + 1; }
  // Only notes the call and leaves level at 4, so checks made after a level's end still look up
  // the same record.
  void UpdateCurrentLevelStory() override { calls->push_back("UpdateCurrentLevelStory"); }
  bool IsReplay() const override { return false; }
  void PlayMusicMain() override { calls->push_back("PlayMusicMain"); }
  // Keeps the work without running it; a second fade would replace the work of the first.
  void RunFade(std::function<void()> onCovered) override {
    calls->push_back("fade");
    covered = std::move(onCovered);
  }
  void ShowPhotoPanel() override { calls->push_back("ShowPhotoPanel"); }
  void HideCoinPanel() override { calls->push_back("HideCoinPanel"); }
  void HideMakeUpScreen() override { calls->push_back("HideMakeUpScreen"); }
};

// A tool that notes its arrival: "Spawn <its template's name>".
struct SpawnProbe : Component, ISpawn {
  // Static because the registry creates the probes, which leaves no place to hand a list to each
  // one. SetUp must point it at the running fixture's list before a tool can spawn.
  static inline Calls* sink = nullptr;
  // Written from Initialize and not on creation, so the entry also proves that the new tool was
  // initialized.
  void Initialize() override { sink->push_back("Spawn " + gameObject().name()); }
};

// Each inner list becomes one Step, in order: {{A, B}, {C}} gives a step of two actions and a step
// of one. Empty lists pass through as they are, which the test of refused scripts needs.
std::shared_ptr<StepsMakeUp> Script(const std::vector<std::vector<K>>& steps) {
  auto script = std::make_shared<StepsMakeUp>();
  for (const auto& actions : steps) script->ListStepsMakeUp.push_back(Step{actions});
  return script;
}

class SequencerStepMakeUpHandle : public ::testing::Test {
 protected:
  // The recorder gets its list before it is installed, because its methods write through the
  // pointer unchecked. The sink, the spawn points and the family must be ready before a test
  // starts an action.
  void SetUp() override {
    // Level 4 needs a saved record: the game has five story levels.
    engine.scene().CreateObject("GameManager")->AddComponent<GameManager>()->ListCharacter.resize(5);
    flow->calls = &calls;
    GameFlowHooks& hooks = GameFlowHooks::Of(engine);
    hooks.SetAnalytics(flow);
    hooks.SetPublisherLog(flow);
    hooks.SetStepDonePanel(flow);
    hooks.SetStory(flow);
    hooks.SetMusic(flow);
    hooks.SetScreenFlow(flow);
    RxManager::ActiveTool().Subscribe([this](K k) { calls.push_back("ActiveTool " + std::string(ToString(k))); });
    RxManager::ActiveOption().Subscribe([this](K k) { calls.push_back("ActiveOption " + std::string(ToString(k))); });
    RxManager::ViewCameraByTypeTool().Subscribe([this](K k) { calls.push_back("ViewCameraByTypeTool " + std::string(ToString(k))); });
    RxManager::ViewCameraByTypeZoom().Subscribe([this](TypeZoom z) { calls.push_back(std::string("ViewCameraByTypeZoom ") + ZoomName(z)); });
    RxManager::DoneStepMakeUp().Subscribe([this](bool) {
      calls.push_back("DoneStepMakeUp");
      // The time is kept next to the call so that a test can measure the delay between a tap and
      // the panel.
      doneStepAt.push_back(engine.time().time);
    });
    // Every kind that has a tool gets a probe named after the kind.
    SpawnProbe::sink = &calls;
    engine.Service<ComponentRegistry>().Add<SpawnProbe>("SpawnProbe");
    ToolBoxManager* box = ToolBoxManager::Instance();
    // Without this point the tool box logs an error and places tools at the world origin.
    box->posSpawnToolMakeUp = engine.scene().CreateObject("SpawnPoint");
    box->posSpawnBox = engine.scene().CreateObject("SpawnBox");
    ToolFamilies::Of(engine).Add(std::make_unique<test::TemplateFamily>([](TypeOfAction kind) {
                                   // The probe reports its object's name, so naming the template
                                   // after the kind is what tells "Spawn Lip" from "Spawn Razor".
                                   const std::string name(ToString(kind));
                                   return Template::FromJson(
                                       {{"name", name}, {"components", {{{"type", "SpawnProbe"}}}}}, name);
                                 }),
                                 engine.Service<ComponentRegistry>());
    seq = StepMakeUpHandle::Instance();
    save = SaveProgressMakeUp::Instance();
  }
  // Tools on screen: objects carrying a probe that are not on their way out.
  int ToolsOnScreen() {
    int n = 0;
    for (auto* probe : engine.scene().FindObjectsOfType<SpawnProbe>(true))
      if (!probe->gameObject().destroyRequested()) ++n;
    return n;
  }
  // Calls with only the given prefixes, in order.
  Calls Only(std::initializer_list<const char*> prefixes) const {
    // A call is added once for each prefix it matches, so overlapping prefixes would list it
    // twice. rfind(p, 0) == 0 holds only for a match at the very start.
    Calls out;
    for (const auto& c : calls)
      for (const char* p : prefixes)
        if (c.rfind(p, 0) == 0) out.push_back(c);
    return out;
  }
  // With the default step, five ticks make up the half second that the step panel waits.
  void Ticks(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine.Tick(dt);
  }

  Engine engine;
  Calls calls;
  std::vector<float> doneStepAt;
  std::shared_ptr<FlowRecorder> flow = std::make_shared<FlowRecorder>();
  StepMakeUpHandle* seq = nullptr;
  SaveProgressMakeUp* save = nullptr;
};

TEST_F(SequencerStepMakeUpHandle, AStepOfThreeActionsOpensTheStepPanelHalfASecondAfterTheThirdTap) {
  CameraHandle::SetIsRightEye(-1);  // where the last level left it
  seq->SetStepMakeUp(Script({{K::StickAcne, K::Scissors, K::Razor}, {K::Shower}}), 0);
  seq->StartGame();
  // StartGame must turn the leftover -1 into 1, so that the last level's state does not carry
  // over.
  EXPECT_EQ(CameraHandle::isRightEye(), 1);
  // The filter leaves out calls this check is not about, such as the checkpoint of each start.
  // What remains shows that icons and music come before the first action, and that an action's
  // event is logged before its tool appears.
  EXPECT_EQ(Only({"LoadDataIcon", "PlayMusicMain", "event", "Spawn"}),
            (Calls{"LoadDataIcon", "PlayMusicMain", "event level_4_track step=1 action=1", "Spawn StickAcne"}));
  seq->NextAction();
  seq->NextAction();
  EXPECT_EQ(Only({"event", "Spawn"}),
            (Calls{"event level_4_track step=1 action=1", "Spawn StickAcne", "event level_4_track step=1 action=2",
                   "Spawn Scissors", "event level_4_track step=1 action=3", "Spawn Razor"}));
  calls.clear();
  Ticks(1);
  const float tappedAt = engine.time().time;
  seq->NextAction();
  // Right away: the step is recorded and the publisher hears of it; no new action starts.
  EXPECT_EQ(calls, (Calls{"KAdLog 1 doneStep 4"}));
  // countStep counts finished steps, so it already points at the next step, while countAction has
  // gone back to that step's first action.
  EXPECT_EQ(seq->countStep, 1);
  EXPECT_EQ(seq->countAction(), 0);
  EXPECT_EQ(engine.prefs().GetInt("STEP_SAVE_PROGRESS"), 1);
  EXPECT_EQ(save->GetDataSaveMakeUpByLevel(4)->cntDoneStep, 1);
  // One of two steps is finished: 100 * 1 / 2 = 50.
  EXPECT_EQ(save->GetProgressMakeUp(4), 50);
  // Four ticks make 0.4 s, still short of the half second; the fifth tick reaches it.
  Ticks(4);
  EXPECT_TRUE(doneStepAt.empty());
  Ticks(1);
  ASSERT_EQ(doneStepAt.size(), 1u);
  // The small allowance covers the rounding of five added 0.1f steps.
  EXPECT_GE(doneStepAt[0] - tappedAt, 0.5f - 1e-4f);
  // Another full second shows that the panel is raised once and not again.
  Ticks(10);
  EXPECT_EQ(doneStepAt.size(), 1u);
  // Closing the panel starts the next step's first action.
  seq->NewActionMakeUp();
  EXPECT_EQ(Only({"event"}).back(), "event level_4_track step=2 action=1");
}

TEST_F(SequencerStepMakeUpHandle, ALevelLeftBeforeTheStepPanelRisesRaisesNoStepPanel) {
  seq->SetStepMakeUp(Script({{K::StickAcne}, {K::Shower}}), 0);
  seq->StartGame();
  seq->NextAction();
  // The quit comes 0.2 s after the tap, inside the half-second wait, and the ten ticks after it
  // run well past the moment the panel was due. If the pending work were not dropped, the panel
  // would open after the level is gone.
  Ticks(2);
  RxManager::DestroyToolMakeUp().Publish(true);  // the player quits to the home screen
  Ticks(10);
  EXPECT_TRUE(doneStepAt.empty());
}

TEST_F(SequencerStepMakeUpHandle, AOneActionLevelEndsAtTheFirstTapAndFramesTheFinishedFace) {
  // The scene's backgrounds, and a character whose container stands on the view's bottom.
  auto* bg = engine.scene().CreateObject("Backgrounds")->AddComponent<BackGroundController>();
  bg->BGGameplay = engine.scene().CreateObject("BGGameplay")->AddComponent<SpriteRenderer>();
  bg->BGStoryEnd = engine.scene().CreateObject("BGStoryEnd")->AddComponent<SpriteRenderer>();
  // One sprite per story level in each list; level 4 must pick index 3, the one named "end4".
  for (int i = 0; i < 5; ++i) {
    bg->ListBGGameplay.push_back(Sprite::FromImage(Image{1, 1, {255, 255, 255, 255}}, "play" + std::to_string(i + 1)));
    bg->ListBGStoryEnd.push_back(Sprite::FromImage(Image{1, 1, {255, 255, 255, 255}}, "end" + std::to_string(i + 1)));
  }
  GameObject* girl = engine.scene().CreateObject("Girl4");
  girl->SetActive(false);  // only its end placement matters here, not its restore
  auto* character = girl->AddComponent<CharacterController>();
  GameObject* container = engine.scene().CreateObject("Container", &girl->transform());
  character->container = container;
  GameManager::Instance()->curCharacter = girl;

  // Comes back below as the score in "af_level_achieved 4 60".
  flow->coins = 60;
  seq->SetStepMakeUp(Script({{K::Foundation}}), 0);
  seq->StartGame();
  calls.clear();
  seq->NextAction();
  // The exact list also proves what is absent: the last step sends no doneStep ad log, and the
  // photo panel waits for the fade to cover the screen.
  EXPECT_EQ(calls, (Calls{"af_level_achieved 4 60", "UpdateCurrentLevelStory", "fade"}));
  EXPECT_EQ(save->GetProgressMakeUp(4), 100);
  EXPECT_TRUE(save->CheckLevelIsReplay(4));
  // No step count stays in prefs after the last step, so a later start finds nothing to resume.
  EXPECT_FALSE(engine.prefs().HasKey("STEP_SAVE_PROGRESS"));

  // The end framing, as the camera will have measured it.
  CameraHandle::Statics& cam = CameraHandle::StaticsOf(engine);
  // The container is expected to land on the bottom of the view, posCamera.y - limitY = 1 - 5 =
  // -4. Its x is expected to stay 0, so the camera's 0.5 must not leak into it.
  cam.posCamera = {0.5f, 1};
  cam.limitY = 5;
  calls.clear();
  // An assertion that stops the test, because calling an empty std::function throws.
  ASSERT_TRUE(flow->covered);
  flow->covered();
  EXPECT_EQ(calls, (Calls{"ViewCameraByTypeZoom DoneMakeup", "ShowPhotoPanel", "HideCoinPanel", "HideMakeUpScreen"}));
  // The two backgrounds are swapped through their alpha, so both renderers have to exist when the
  // covered work runs.
  EXPECT_FLOAT_EQ(bg->BGGameplay->color.a, 0);
  EXPECT_FLOAT_EQ(bg->BGStoryEnd->color.a, 1);
  EXPECT_EQ(bg->BGStoryEnd->sprite, bg->ListBGStoryEnd[3]);
  EXPECT_FLOAT_EQ(container->transform().position().y, 0);  // not before the frame ends
  Ticks(1);
  EXPECT_FLOAT_EQ(container->transform().position().x, 0);
  EXPECT_FLOAT_EQ(container->transform().position().y, -4);

  // One more second, twice the panel's delay, shows that the last step raises no step panel. The
  // list was cleared before the covered work ran, so an ad log or a new action's event after that
  // point would show too.
  Ticks(10);
  EXPECT_TRUE(doneStepAt.empty());
  EXPECT_TRUE(Only({"KAdLog", "event"}).empty());
}

TEST_F(SequencerStepMakeUpHandle, AThreeStepLevelSavesThirdsAndIsReplayableWhenDone) {
  // The middle step has two actions to show that progress counts finished steps and not actions:
  // it still adds one third.
  seq->SetStepMakeUp(Script({{K::StickAcne}, {K::Lip, K::Hair}, {K::Shower}}), 0);
  seq->StartGame();
  struct Expect {
    int cntDoneStep, progress;
    bool replay;
  };
  // Progress is a whole percentage rounded down: 1 of 3 steps gives 33, 2 give 66 and 3 give 100.
  // The replay mark appears only with the last step.
  const std::vector<Expect> after = {{1, 33, false}, {2, 66, false}, {3, 100, true}};
  // CheckIsDoneStep is already true while the step's last action is running, so the loop stops one
  // tap early and the NextAction after it finishes the step. For the steps with one action the
  // loop body does not run at all.
  for (const Expect& e : after) {
    while (!seq->CheckIsDoneStep()) seq->NextAction();
    seq->NextAction();
    const DataIdSaveMakeUp* r = save->GetDataSaveMakeUpByLevel(4);
    EXPECT_EQ(r->cntDoneStep, e.cntDoneStep);
    EXPECT_EQ(r->progress, e.progress);
    EXPECT_EQ(r->replay, e.replay);
    if (!e.replay) seq->NewActionMakeUp();  // the step-done panel closes
  }
  // Played again: from scratch, still marked replayable.
  EXPECT_TRUE(save->CheckLevelPlayIsNew(4));
  // CheckLevelPlayIsNew is more than a query: called on the finished record, it takes the progress
  // from 100 back to 0 and leaves the replay mark. It therefore has to run before this check.
  EXPECT_EQ(save->GetProgressMakeUp(4), 0);
  EXPECT_TRUE(save->CheckLevelIsReplay(4));
}

TEST_F(SequencerStepMakeUpHandle, ActionsAreNumberedFromOneAndEachStartRaisesTheCheckpoint) {
  // The stored number is the next one to send: from 7, three action starts send 7, 8 and 9 and
  // leave 10 behind.
  engine.prefs().SetInt("NUMBER_CHECK_POINT", 7);  // carried over from earlier levels
  seq->SetStepMakeUp(Script({{K::StickAcne, K::Scissors}, {K::Shower}}), 0);
  test::LogCapture log;
  seq->StartGame();
  seq->NextAction();
  seq->NextAction();
  // The second tap finished step one, and the next step does not begin by itself; this call starts
  // it.
  seq->NewActionMakeUp();
  EXPECT_EQ(Only({"event", "checkpoint"}),
            (Calls{"event level_4_track step=1 action=1", "checkpoint 7", "event level_4_track step=1 action=2",
                   "checkpoint 8", "event level_4_track step=2 action=1", "checkpoint 9"}));
  EXPECT_EQ(engine.prefs().GetInt("NUMBER_CHECK_POINT"), 10);
  EXPECT_EQ(log.Count("info: level_4_track/step_1/action_1"), 1);
  EXPECT_EQ(log.Count("info: level_4_track/step_1/action_2"), 1);
  EXPECT_EQ(log.Count("info: level_4_track/step_2/action_1"), 1);
}

TEST_F(SequencerStepMakeUpHandle, EachKindBringsItsToolThenIsRoutedToTheCameraAndTheOptionList) {
  struct Case {
    K kind;
    Calls published;
  };
  // Lip, BrushEyeShadow, EyeMask and EyeLash spawn a tool, center the view and then open their
  // options. Hair and FaceDecor spawn nothing and send the kind itself to the camera. Glasses
  // raises only ActiveTool, the last tool kinds only spawn, and BrushMask does nothing, so its
  // list is empty.
  const std::vector<Case> cases = {
      {K::Lip, {"Spawn Lip", "ViewCameraByTypeZoom Center", "ActiveOption Lip"}},
      {K::BrushEyeShadow, {"Spawn BrushEyeShadow", "ViewCameraByTypeZoom Center", "ActiveOption BrushEyeShadow"}},
      {K::EyeMask, {"Spawn EyeMask", "ViewCameraByTypeZoom Center", "ActiveOption EyeMask"}},
      {K::EyeLash, {"Spawn EyeLash", "ViewCameraByTypeZoom Center", "ActiveOption EyeLash"}},
      {K::Hair, {"ViewCameraByTypeTool Hair", "ActiveOption Hair"}},
      {K::FaceDecor, {"ViewCameraByTypeTool FaceDecor", "ActiveOption FaceDecor"}},
      {K::Glasses, {"ActiveTool Glasses"}},
      {K::StickAcne, {"Spawn StickAcne"}},
      {K::Razor, {"Spawn Razor"}},
      {K::Shower, {"Spawn Shower"}},
      {K::HandMoiture, {"Spawn HandMoiture"}},
      {K::BrushMask, {}},
  };
  for (const Case& c : cases) {
    seq->SetStepMakeUp(Script({{c.kind}}), 0);
    calls.clear();
    const int toolsBefore = ToolsOnScreen();
    // Called directly, without StartGame, so that the work of starting a level stays out of the
    // list.
    seq->NewActionMakeUp();
    // "View" matches both camera subjects and "Active" matches both ActiveTool and ActiveOption,
    // so an extra publish on one of them fails the check.
    EXPECT_EQ(Only({"Spawn", "View", "Active"}), c.published) << ToString(c.kind);
    // A tool is expected exactly when the first listed call is a spawn. The count is a second
    // proof, taken from the scene instead of the call list.
    const bool spawns = !c.published.empty() && c.published[0].rfind("Spawn", 0) == 0;
    EXPECT_EQ(ToolsOnScreen() - toolsBefore, spawns ? 1 : 0) << ToString(c.kind);
  }
}

TEST_F(SequencerStepMakeUpHandle, ScriptsWithoutStepsOrWithAnEmptyStepAreRefusedNamingTheLevel) {
  // Leaves an action count above zero, so the checks for 0 below would fail if a refused script
  // kept the old level's state.
  seq->SetStepMakeUp(Script({{K::StickAcne, K::Scissors}}), 0);
  seq->NextAction();  // an earlier level, half played
  struct Case {
    std::shared_ptr<StepsMakeUp> script;
    std::string error;
  };
  // Steps are counted from 0 in the message, so ListStepsMakeUp/1 is the second step. One empty
  // step refuses the whole script, including the valid Lip step before it.
  const std::vector<Case> cases = {
      {Script({}), "level 4: the level script has no steps"},
      {Script({{K::Lip}, {}}), "level 4: ListStepsMakeUp/1: the step has no actions"},
      {nullptr, "level 4: the level has no script"},
  };
  for (const Case& c : cases) {
    test::LogCapture log;
    calls.clear();
    seq->SetStepMakeUp(c.script, 0);
    EXPECT_EQ(log.Count(c.error), 1) << c.error;
    EXPECT_EQ(seq->curStepMakeUp, nullptr);
    EXPECT_EQ(seq->countStep, 0);
    EXPECT_EQ(seq->countAction(), 0);
    // With no script accepted, none of these three entry points may start an action, publish or
    // save.
    seq->StartGame();
    seq->NextAction();
    seq->NewActionMakeUp();
    EXPECT_TRUE(calls.empty()) << c.error;
    EXPECT_EQ(save->GetProgressMakeUp(4), 0);
    // Progress is a share of the step count, so without a script it must come out as 0 and not
    // divide by zero.
    EXPECT_EQ(seq->GetProgressMakeUp(), 0);
  }
}

TEST_F(SequencerStepMakeUpHandle, ASavedStepCountOutsideTheScriptStartsAtStepOne) {
  // A saved count is also the index of the step to start, so a script of 3 accepts 0 to 2. The
  // value 3 is just past that range, 7 is far past it and -1 is below it.
  for (int saved : {3, 7, -1}) {
    test::LogCapture log;
    seq->SetStepMakeUp(Script({{K::StickAcne}, {K::Shower}, {K::Lip}}), saved);
    EXPECT_EQ(seq->countStep, 0) << saved;
    EXPECT_EQ(log.Count("level 4: the saved progress says " + std::to_string(saved) + " finished steps, but the script has 3"), 1);
  }
  seq->SetStepMakeUp(Script({{K::StickAcne}, {K::Shower}, {K::Lip}}), 2);  // a resume
  EXPECT_EQ(seq->countStep, 2);
  calls.clear();
  seq->StartGame();
  // Two finished steps resume at index 2, which is reported counted from one as step=3.
  EXPECT_EQ(Only({"event"}), Calls{"event level_4_track step=3 action=1"});
}

TEST_F(SequencerStepMakeUpHandle, TapsAfterTheEndAreIgnored) {
  seq->SetStepMakeUp(Script({{K::StickAcne}}), 0);
  seq->StartGame();
  seq->NextAction();
  calls.clear();
  test::LogCapture log;
  // The single action already ended the level, so this tap has nothing to finish. It is logged,
  // and countStep stays at 1 instead of running past the script.
  seq->NextAction();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(log.Count("next action asked for with no action running"), 1);
  EXPECT_EQ(seq->countStep, 1);
}

TEST_F(SequencerStepMakeUpHandle, ProgressMeasuresAndTheStepText) {
  seq->SetStepMakeUp(Script({{K::StickAcne}, {K::Shower}, {K::Lip}, {K::Hair}}), 1);
  // One finished step of four is 1 / 4 = 0.25. The icon is a step ahead at this point, at 0.5, the
  // value of two steps out of four.
  EXPECT_FLOAT_EQ(seq->GetProgressMakeUp(), 0.25f);
  EXPECT_FLOAT_EQ(seq->GetProgressIcon(), 0.5f);
  // The text shows the count of finished steps, 1, and not the number of the running step, which
  // is 2.
  EXPECT_EQ(seq->GetStringLevelStepDone(), "Level 4 Step 1");
  // "Done" here means that the running action is the last of its step. Step two of four has a
  // single action, so this is true while the level check below is still false.
  EXPECT_TRUE(seq->CheckIsDoneStep());
  EXPECT_FALSE(seq->CheckIsDoneMakeUp());
  seq->SetStepMakeUp(Script({{K::StickAcne}, {K::Shower, K::Lip}}), 1);
  EXPECT_FALSE(seq->CheckIsDoneStep());
  seq->NextAction();
  // The tap moved from Shower to Lip, the last action of the last step, so the level reads as done
  // before Lip itself is finished.
  EXPECT_TRUE(seq->CheckIsDoneMakeUp());
}

}  // namespace
}  // namespace rp
