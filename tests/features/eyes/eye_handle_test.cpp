/*
 * Drives an EyeHandle through the event channels and checks that everything under it switches
 * between open and closed together. EyeScene builds a small character from a template, with fakes
 * in place of the liner and mascara handlers, over a temporary resources folder holding one lash
 * table. The tests publish tool, option, wink and lash events, then read the result through State,
 * which compares each piece with the open eye. Winks are timed by stepping the engine in fixed
 * frames and noting when that state flips.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/events/rx_manager.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "features/eyes/eye_handle.h"
#include "features/eyes/i_eye_liner_handle.h"
#include "features/eyes/i_mascara_handle.h"
#include "features/eyes/register_eye_components.h"
#include "support/log_capture.h"

namespace rp {
namespace {

constexpr float kFrame = 1 / 60.f;

// Records the last state it was told. The field is an int so that -1 can mean it was never called;
// State compares it with 0 or 1, so a handler that was left out fails either way.
struct FakeLiner : Component, IEyeLinerHandle {
  void ActiveEyeLiner(bool _open) override { open = _open; }
  int open = -1;
};
struct FakeMascara : Component, IMascaraHandle {
  void Active(bool _open) override { open = _open; }
  int open = -1;
};

// A resources folder holding only level 1's lash position table.
std::string LashTableFolder() {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side apart, and the counter does the same
  // for scenes within one process, so no scene removes a folder another still reads.
  static int n = 0;
  fs::path root = fs::temp_directory_path() / ("rp_eyes_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
  fs::create_directories(root / "SO_DATA/1/PosLocal");
  // The temporary stream is flushed and closed at the end of this statement, so the table is
  // complete before the engine can load it. The outer index is the lash pick; within a pick, entry
  // 1 is the closed lid's place.
  std::ofstream(root / "SO_DATA/1/PosLocal/EyeLash.json") << R"({
    "_dataRight": [ { "ListPosLocals": [[0, 0], [0.1, 0.2]] }, { "ListPosLocals": [[0, 0], [0.3, 0.4]] } ],
    "_dataLeft":  [ { "ListPosLocals": [[0, 0], [-0.1, 0.2]] }, { "ListPosLocals": [[0, 0], [-0.3, 0.5]] } ]
  })";
  return root.string();
}

// A character with a liner, an inactive mascara, the open eye, one pupil and two closed
// eyes that start hidden under their handle.
const char* kCharacter = R"({
  "name": "Character",
  "components": [ { "type": "EyeHandle", "winkSeed": 7 } ],
  "children": [
    { "name": "Liner", "components": [ { "type": "FakeLiner" } ] },
    { "name": "Mascara", "active": false, "components": [ { "type": "FakeMascara" } ] },
    { "name": "Open", "components": [ { "type": "EyeOpen" } ] },
    { "name": "Pupil", "components": [ { "type": "Eye" } ] },
    { "name": "Closed", "components": [ { "type": "EyeCloseHandle" } ], "children": [
      { "name": "Left", "active": false,
        "components": [ { "type": "EyeClose", "eyeLashClose": "Closed/Left/Lash", "isRight": false } ],
        "children": [ { "name": "Lash", "components": [ { "type": "SpriteRenderer" } ] } ] },
      { "name": "Right", "active": false,
        "components": [ { "type": "EyeClose", "eyeLashClose": "Closed/Right/Lash", "isRight": true } ],
        "children": [ { "name": "Lash", "components": [ { "type": "SpriteRenderer" } ] } ] }
    ] }
  ]
})";

// Runs while the engine member is being constructed, so the folder exists before the engine does.
EngineConfig Config() {
  EngineConfig config;
  config.resourcesDir = LashTableFolder();
  return config;
}

// The component types, the two fakes included, must be registered before the template is
// instantiated, because the template names them by string. Construction ends with the eyes open,
// which is the starting state the tests rely on.
struct EyeScene {
  EyeScene() {
    ComponentRegistry& registry = engine.Service<ComponentRegistry>();
    RegisterEyeComponents(registry);
    registry.Add<FakeLiner>("FakeLiner");
    registry.Add<FakeMascara>("FakeMascara");
    character = Instantiate(engine, *Template::FromJson(nlohmann::json::parse(kCharacter), "test character"));
    handle = character->GetComponent<EyeHandle>();
    liner = character->FindChild("Liner")->GetComponent<FakeLiner>();
    // The mascara child starts inactive and is kept that way, so its fake also shows that the
    // handle reaches handlers on inactive objects.
    mascara = character->FindChild("Mascara")->GetComponent<FakeMascara>();
    open = character->FindChild("Open");
    left = character->FindChild("Closed/Left");
    right = character->FindChild("Closed/Right");
    engine.Tick(kFrame);
    handle->ActiveEye(true);  // as a finished action leaves them
  }
  // The destructor body runs before the members are destroyed, so the engine can still tell which
  // folder to remove.
  ~EyeScene() { std::filesystem::remove_all(engine.config().resourcesDir); }

  // Every piece agrees on one state; returns it (true: open).
  bool State() const {
    // The open eye is taken as the reference and the others are compared with it. A mismatch is
    // recorded without stopping, so callers still get a state to work with.
    const bool isOpen = open->activeSelf();
    EXPECT_EQ(left->activeSelf(), !isOpen);
    EXPECT_EQ(right->activeSelf(), !isOpen);
    EXPECT_EQ(liner->open, int(isOpen));
    EXPECT_EQ(mascara->open, int(isOpen));
    return isOpen;
  }

  Engine engine{Config()};
  GameObject* character = nullptr;
  EyeHandle* handle = nullptr;
  FakeLiner* liner = nullptr;
  FakeMascara* mascara = nullptr;
  GameObject* open = nullptr;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
};

TEST(EyesEyeHandle, ToolsOfTheLidKindsCloseTheEyesAndEveryOtherKindOpensThem) {
  const std::array closing{
      TypeOfAction::FoamCleanser,   TypeOfAction::ClearFoam,      TypeOfAction::BrushMask,
      TypeOfAction::Foundation,     TypeOfAction::ApplyFoundation, TypeOfAction::EyeMask,
      TypeOfAction::BrushEyeShadow, TypeOfAction::Razor,          TypeOfAction::BrushEyeLiner,
      TypeOfAction::Mascara,        TypeOfAction::BrushFaceContour, TypeOfAction::FaceBlush,
      TypeOfAction::Shower,         TypeOfAction::HandMoiture,
  };
  EyeScene s;
  // Walking the whole enum means a kind added later is tested too, and is expected to open the
  // eyes until it joins the list above.
  for (int k = 0; k < kTypeOfActionCount; ++k) {
    const TypeOfAction kind = TypeOfAction(k);
    SCOPED_TRACE(std::string(ToString(kind)));
    const bool closes = std::find(closing.begin(), closing.end(), kind) != closing.end();
    // The eyes start in the state the event must change: open for a kind that closes them, closed
    // for one that opens them. A handler that ignored the event would otherwise pass for half of
    // the kinds.
    s.handle->ActiveEye(closes);  // start from the other state
    RxManager::ActiveTool().Publish(kind);
    EXPECT_EQ(s.State(), !closes);
    // The static query must give the same answer as the event just did, so code asking it agrees
    // with what the eyes do.
    EXPECT_EQ(EyeHandle::IsClosedEyeKind(kind), closes);
  }
  EXPECT_FALSE(EyeHandle::IsClosedEyeKind(TypeOfAction::StickAcne));
}

TEST(EyesEyeHandle, OptionListsAndFinishedActionsReopenTheEyes) {
  const std::pair<const char*, std::function<void()>> reopeners[] = {
      {"ActiveOption", [] { RxManager::ActiveOption().Publish(TypeOfAction::Lip); }},
      {"ActiveOptionFinal", [] { RxManager::ActiveOptionFinal().Publish(TypeOfAction::Lip); }},
      {"DoneActionMakeUp", [] { RxManager::DoneActionMakeUp().Publish(true); }},
  };
  EyeScene s;
  for (const auto& [name, reopen] : reopeners) {
    SCOPED_TRACE(name);
    // Closing the eyes again before each round makes every channel prove by itself that it reopens
    // them.
    RxManager::ActiveTool().Publish(TypeOfAction::Razor);
    ASSERT_FALSE(s.State());
    reopen();
    EXPECT_TRUE(s.State());
  }
}

TEST(EyesEyeHandle, ALensArrivalArmsTheNextEyeAndTheCountRestartsOnEnable) {
  EyeScene s;
  // The count is static and would outlive a scene; it reads 0 here because enabling a handle
  // resets it.
  EXPECT_EQ(EyeHandle::cntLen(), 0);
  EXPECT_FALSE(EyeHandle::CheckCompleteEyeLen());
  RxManager::ActiveTool().Publish(TypeOfAction::Len);
  EXPECT_TRUE(s.State());
  EXPECT_EQ(EyeHandle::cntLen(), 1);
  EXPECT_TRUE(EyeHandle::CheckCompleteEyeLen());
  // Switching the character off and on enables the handle again, which must bring the count from 1
  // back to 0.
  s.character->SetActive(false);
  s.character->SetActive(true);
  EXPECT_EQ(EyeHandle::cntLen(), 0);
}

// Game time of each change of the eye state over `seconds`, from now.
std::vector<float> StateChanges(EyeScene& s, float seconds, float start = 0) {
  // Samples once after each frame, so a change at frame f is reported at f / 60 s and never
  // between frames. Calling State each time also checks on every frame that all pieces agree.
  std::vector<float> changes;
  bool wasOpen = s.State();
  for (int f = 1; f <= int(seconds / kFrame); ++f) {
    s.engine.Tick(kFrame);
    if (bool isOpen = s.State(); isOpen != wasOpen) {
      changes.push_back(start + f * kFrame);
      wasOpen = isOpen;
    }
  }
  return changes;
}

TEST(EyesEyeHandle, WinkingShutsTheEyesForAQuarterSecondEveryTwoToThreeSeconds) {
  constexpr float kSlack = 2 * kFrame + 1e-4f;  // waits start on the frame after they are asked
  EyeScene s;
  RxManager::ActiveWinkEye().Publish(true);
  const std::vector<float> changes = StateChanges(s, 20);
  // The slowest wink takes a 3 s pause and 0.25 s shut, plus two frames of slack on each, about
  // 3.32 s. Six of them fit in 19.9 s, and each gives two changes.
  ASSERT_GE(changes.size(), 12u);  // at least six winks in 20 s
  float lastOpened = 0;
  // The eyes start open, so even entries are closings and odd ones openings. The bound skips a
  // last closing whose opening fell outside the 20 s.
  for (size_t i = 0; i + 1 < changes.size(); i += 2) {
    SCOPED_TRACE("wink " + std::to_string(i / 2));
    const float pause = changes[i] - lastOpened;
    EXPECT_GE(pause, EyeHandle::kWinkMinPause - 1e-4f);
    EXPECT_LE(pause, EyeHandle::kWinkMaxPause + kSlack);
    const float shut = changes[i + 1] - changes[i];
    EXPECT_GE(shut, EyeHandle::kWinkClosed - 1e-4f);
    EXPECT_LE(shut, EyeHandle::kWinkClosed + kSlack);
    lastOpened = changes[i + 1];
  }
}

TEST(EyesEyeHandle, StartingAgainRestartsThePauseAndStoppingAlwaysLeavesTheEyesOpen) {
  EyeScene s;
  RxManager::ActiveWinkEye().Publish(true);
  s.engine.Tick(int(1.9f / kFrame));
  RxManager::ActiveWinkEye().Publish(true);  // one wink running, started over
  // The window is shorter than the shortest pause of 2 s, so a change inside it cannot come from
  // the wink that was just started.
  std::vector<float> changes = StateChanges(s, 1.95f);
  // The message is evaluated only when the check fails, so front() is read only from a list that
  // has an entry.
  EXPECT_TRUE(changes.empty()) << "closed " << changes.front() << " s after starting over";

  // Stop in the middle of a wink.
  int guard = 0;
  while (s.open->activeSelf() && ++guard < 400) s.engine.Tick(kFrame);
  // The loop above gives up after 400 frames, about 6.7 s, which is more than twice the longest
  // pause; this assertion tells a wink found from a wink that never came.
  ASSERT_FALSE(s.State());
  // The eyes must open on the event itself, with no frame run in between. The 8 s that follow
  // outlast the longest pause, so a wink still pending would be seen.
  RxManager::ActiveWinkEye().Publish(false);
  EXPECT_TRUE(s.State());
  EXPECT_TRUE(StateChanges(s, 8).empty());
}

TEST(EyesEyeHandle, ClosedLidsWearTheLashPickAtTheirSidesPlaceEvenWhileHidden) {
  EyeScene s;
  ASSERT_FALSE(s.left->activeSelf());
  auto a = Sprite::FromImage(Image{1, 1, {255, 255, 255, 255}}, "lash_open");
  auto b = Sprite::FromImage(Image{1, 1, {255, 255, 255, 255}}, "lash_closed");
  DataPick pick;
  // Only the right side's list is filled, yet both lids are expected to wear its second sprite, so
  // the closed lash is shared and only its place differs by side.
  pick._dataRight.ListSprite = {a, b};
  pick.SetData(1, TypeOfAction::EyeLash);
  RxManager::ChooseOption().Publish(pick);
  SpriteRenderer* leftLash = s.left->FindChild("Lash")->GetComponent<SpriteRenderer>();
  SpriteRenderer* rightLash = s.right->FindChild("Lash")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(leftLash->sprite, b);
  EXPECT_EQ(rightLash->sprite, b);
  // Pick 1 with entry 1 gives (-0.3, 0.5) on the left and (0.3, 0.4) on the right. The differing
  // heights would expose a side that merely mirrored the other.
  const Vec3 l = leftLash->transform().localPosition(), r = rightLash->transform().localPosition();
  EXPECT_FLOAT_EQ(l.x, -0.3f);
  EXPECT_FLOAT_EQ(l.y, 0.5f);
  EXPECT_FLOAT_EQ(r.x, 0.3f);
  EXPECT_FLOAT_EQ(r.y, 0.4f);

  // Another kind's pick leaves the lids alone; a pick the table lacks is reported and
  // the lashes keep their place.
  pick.SetData(1, TypeOfAction::Mascara);
  // Swapping the sprites makes a wrong reaction visible: a lid that took this mascara pick would
  // change from b to a.
  pick._dataRight.ListSprite = {b, a};
  RxManager::ChooseOptionFinal().Publish(pick);
  EXPECT_EQ(leftLash->sprite, b);
  test::LogCapture log;
  // The table has picks 0 and 1 only, so 5 finds no place on either side. The sprite must still
  // change, the position must stay, and each side logs its own missing entry once.
  pick.SetData(5, TypeOfAction::EyeLash);
  RxManager::ChooseOptionFinal().Publish(pick);
  EXPECT_EQ(leftLash->sprite, a);
  EXPECT_FLOAT_EQ(leftLash->transform().localPosition().x, -0.3f);
  EXPECT_EQ(log.Count("SO_DATA/1/PosLocal/EyeLash.json: /_dataLeft/5/ListPosLocals/1: missing"), 1);
  EXPECT_EQ(log.Count("SO_DATA/1/PosLocal/EyeLash.json: /_dataRight/5/ListPosLocals/1: missing"), 1);
}

}  // namespace
}  // namespace rp
