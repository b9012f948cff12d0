// The render, particle and animation components as templates author them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "support/log_capture.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// Both the root path and the engine are built as members, before SetUp writes any file. The engine
// is therefore given the path of a folder that does not exist yet; the files only have to be there
// by the time Build loads the sprites and the skeleton data.
class RenderTemplateFields : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ofstream does not create folders, so these come first. Each stream below is a temporary
    // that closes at the end of its statement, which leaves the file complete on disk.
    fs::create_directories(root / "Sprites" / "Tools");
    fs::create_directories(root / "Anim");
    std::ofstream(root / "Sprites/Tools/brush.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#fff"/></svg>)";
    // The one track sets alpha 0.5 at time 0 on "Tip", the name of the child object in the first
    // test's template.
    std::ofstream(root / "Anim/brush.json")
        << R"({ "clips": { "open": { "duration": 0.5, "tracks": [ { "part": "Tip", "property": "alpha", "keys": [ { "time": 0, "value": 0.5 } ] } ] } } })";
  }
  void TearDown() override { fs::remove_all(root); }
  // The name given to FromJson is the prefix the second test expects on each message. A template
  // that fails to load gives null, so callers assert the result before using it.
  GameObject* Build(const std::string& text) {
    auto tmpl = Template::FromJson(nlohmann::json::parse(text), "brush_tool.json");
    return tmpl ? Instantiate(*engine, *tmpl) : nullptr;
  }
  EngineConfig Config() const {
    EngineConfig cfg;
    cfg.resourcesDir = root.string();
    return cfg;
  }

  // The process id keeps test programs running side by side apart. Tests within one process share
  // the path, so TearDown has to clear it between them.
  fs::path root = fs::temp_directory_path() / ("rp_render_fields_" + std::to_string(::getpid()));
  // Declared after root because Config() reads root, and members are initialised in the order of
  // their declaration.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(Config());
};

TEST_F(RenderTemplateFields, EveryFieldReachesItsComponent) {
  test::LogCapture log;
  GameObject* go = Build(R"({ "name": "Brush", "components": [
      { "type": "Camera", "orthographicSize": 4.5, "backgroundColor": "#FFF4E6" },
      { "type": "SkeletonAnimation", "skeletonData": "Anim/brush.json", "animationName": "open", "loop": true, "timeScale": 0 },
      { "type": "SpriteMask", "sprite": "Sprites/Tools/brush.svg", "isCustomRangeActive": true,
        "frontSortingLayer": "Makeup", "frontSortingOrder": 4, "backSortingLayer": "Face", "backSortingOrder": -1 },
      { "type": "ParticleEmitter", "playOnAwake": false, "bursts": [ { "time": 0.1, "count": 8 } ], "startColor": "#FF0000",
        "startSpeed": [1, 3], "gravity": [0, -9.8], "seed": 42, "sortingLayer": "Effect", "blendMode": "Additive" } ],
    "children": [ { "name": "Tip", "components": [
      { "type": "SpriteRenderer", "sprite": "Sprites/Tools/brush", "color": [1, 0.5, 0.5, 1], "flipX": true,
        "sortingLayer": "Tool", "sortingOrder": 3, "maskInteraction": "VisibleInsideMask" } ] } ] })");
  ASSERT_TRUE(go);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  auto* cam = go->GetComponent<Camera>();
  EXPECT_FLOAT_EQ(cam->orthographicSize, 4.5f);
  // The green byte of #FFF4E6 is F4, or 244, which becomes 244 / 255, about 0.957.
  EXPECT_NEAR(cam->backgroundColor.g, 244 / 255.0f, 1e-4f);
  auto* tip = go->FindChild("Tip")->GetComponent<SpriteRenderer>();
  // The template names this sprite without ".svg" and it still has to load; the width of 20 below
  // comes from the SVG.
  ASSERT_TRUE(tip->sprite);
  EXPECT_EQ(tip->sprite->width(), 20);
  EXPECT_TRUE(tip->flipX);
  EXPECT_STREQ(tip->sortingLayerName(), "Tool");
  EXPECT_EQ(tip->sortingOrder, 3);
  EXPECT_EQ(tip->maskInteraction, MaskInteraction::VisibleInsideMask);
  // The clip started on waking and already set the tip's alpha.
  auto* anim = go->GetComponent<SkeletonAnimation>();
  EXPECT_EQ(anim->currentClip(), "open");
  EXPECT_TRUE(anim->looping());
  // A timeScale of 0 freezes the animation but does not unload it: the clip stays current and its
  // key at time 0 is still applied.
  EXPECT_TRUE(anim->frozen());
  // Red, green and blue are as authored; only the authored alpha of 1 gave way to the clip's 0.5.
  EXPECT_EQ(tip->color, (Color{1, 0.5f, 0.5f, 0.5f}));
  auto* mask = go->GetComponent<SpriteMask>();
  EXPECT_TRUE(mask->isCustomRangeActive);
  // The template's separate layer name and order meet in one SortKey, with the name turned into
  // its index.
  EXPECT_EQ(mask->front, (SortKey{SortingLayers::IndexOf("Makeup"), 4}));
  EXPECT_EQ(mask->back, (SortKey{SortingLayers::IndexOf("Face"), -1}));
  auto* dust = go->GetComponent<ParticleEmitter>();
  EXPECT_FALSE(dust->isPlaying());
  // Stops the test here on a wrong size, as the next line indexes the first burst.
  ASSERT_EQ(dust->bursts.size(), 1u);
  EXPECT_EQ(dust->bursts[0].count, 8);
  // The template gives a single colour, which has to reach the max end too, and six hex digits
  // mean full alpha.
  EXPECT_EQ(dust->startColorMax, (Color{1, 0, 0, 1}));
  EXPECT_EQ(dust->startSpeed, (Vec2{1, 3}));
  EXPECT_EQ(dust->seed, 42u);
  EXPECT_STREQ(dust->sortingLayerName(), "Effect");
  EXPECT_EQ(dust->blendMode, BlendMode::Additive);
}

// Bad fields do not fail the template: the object is still built, each fault is logged once, and
// the field falls back to its default. The paths count from zero, so /components/2/bursts/0/count
// is the first burst of the third component.
TEST_F(RenderTemplateFields, BadValuesAreReportedAtTheirPathAndDefaulted) {
  test::LogCapture log;
  GameObject* go = Build(R"({ "name": "Brush", "components": [
      { "type": "SpriteRenderer", "sprite": "Sprites/Tools/none.svg", "sortingLayer": "Hats", "maskInteraction": "Sideways" },
      { "type": "SkeletonAnimation", "skeletonData": "Anim/brush.json", "animationName": "dance" },
      { "type": "ParticleEmitter", "bursts": [ { "time": 0 }, { "time": 0.5, "count": 2 } ] } ] })");
  ASSERT_TRUE(go);
  for (const char* text : {
           "brush_tool.json: /components/0/sprite: no such sprite \"Sprites/Tools/none.svg\"",
           "brush_tool.json: /components/0/sortingLayer: no such sorting layer \"Hats\"",
           "brush_tool.json: /components/0/maskInteraction: no such name \"Sideways\"",
           "brush_tool.json: /components/1/animationName: no clip \"dance\" in",
           "brush_tool.json: /components/2/bursts/0/count: missing",
       })
    EXPECT_EQ(log.Count(text), 1) << text;
  auto* r = go->GetComponent<SpriteRenderer>();
  EXPECT_STREQ(r->sortingLayerName(), "Default");
  EXPECT_EQ(r->maskInteraction, MaskInteraction::None);
  EXPECT_EQ(go->GetComponent<SkeletonAnimation>()->currentClip(), "");
  // Of the two bursts, the one with no count is dropped and the one with a count of 2 stays.
  EXPECT_EQ(go->GetComponent<ParticleEmitter>()->bursts.size(), 1u);
}

}  // namespace
}  // namespace rp
