// The brush palette: a pick's colour tints the bristles and the pan, and the rig's palette
// moments play the colour dust with their sound and taps.
#include "features/masks/brush_palette.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/register_common_components.h"
#include "core/flow/feedback_hook.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/game_object.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "features/masks/masks_family.h"
#include "support/recording_feedback.h"
#include "support/tool_world.h"

namespace rp {
namespace {

// The two sprite children carry the names of the parts that take the colour, and PosDust marks
// where the dust appears relative to the brush.
const char* kBrush = R"({
  "name": "Brush",
  "components": [
    { "type": "SkeletonAnimation" },
    { "type": "BrushPalette", "skeleton": "", "dust": "Templates/Effects/ColorDust", "posDust": "PosDust" }
  ],
  "children": [
    { "name": "change_color", "components": [ { "type": "SpriteRenderer" } ] },
    { "name": "change_color_hop", "components": [ { "type": "SpriteRenderer" } ] },
    { "name": "PosDust", "position": [0.5, -0.25, 0] }
  ]
})";

// The component types are registered before the template is instantiated, because the template
// names them as text. Each test builds its own world, so sounds, taps and puffs start from
// nothing.
struct PaletteWorld : test::ToolWorld {
  PaletteWorld() {
    RegisterCommonComponents(registry());
    AddFamily<MasksFamily>();
    FeedbackHook::Set(engine, feedback);
    brush = Instantiate(engine, *Template::FromJson(nlohmann::json::parse(kBrush), "brush"));
    // Moved off the origin so the dust's place can be told apart from both the brush and the world
    // origin: (1, 2) plus PosDust's (0.5, -0.25) gives (1.5, 1.75).
    brush->transform().SetPosition({1, 2, 0});
    palette = brush->GetComponent<BrushPalette>();
    rig = brush->GetComponent<SkeletonAnimation>();
  }
  // Searches below the brush, inactive objects included, so the count falls only when a puff is
  // really gone and not merely switched off.
  std::vector<ParticleEmitter*> Puffs() const { return brush->GetComponentsInChildren<ParticleEmitter>(true); }

  std::shared_ptr<test::RecordingFeedback> feedback = std::make_shared<test::RecordingFeedback>();
  GameObject* brush = nullptr;
  BrushPalette* palette = nullptr;
  SkeletonAnimation* rig = nullptr;
};

TEST(BrushPalette, AColourTintsTheBristlesAndThePan) {
  PaletteWorld w;
  const Color berry{0.6f, 0.2f, 0.4f, 1};
  w.palette->SetColor(berry);
  w.Tick();
  for (const char* part : {"change_color", "change_color_hop"})
    EXPECT_EQ(w.brush->FindChild(part)->GetComponent<SpriteRenderer>()->color, berry) << part;
  EXPECT_EQ(w.palette->colorDust, berry);
}

TEST(BrushPalette, PaletteMomentsPlayTheDustWithTheirSoundAndTaps) {
  PaletteWorld w;
  const Color coral{0.9f, 0.45f, 0.4f, 1};
  w.palette->SetColor(coral);
  // The rig's event is published by hand, so no clip has to play. The checks follow without a
  // frame between, so the dust and sound must come at once.
  w.rig->events().Publish(BrushPalette::kTakeEvent);
  ASSERT_EQ(w.Puffs().size(), 1u);
  ParticleEmitter* puff = w.Puffs()[0];
  EXPECT_TRUE(puff->isPlaying());
  EXPECT_EQ(puff->startColor, coral);
  EXPECT_NEAR(puff->transform().position().x, 1.5f, 1e-4f) << "the dust comes at posDust";
  EXPECT_NEAR(puff->transform().position().y, 1.75f, 1e-4f);
  EXPECT_EQ(w.feedback->sounds, std::vector<std::string>{"take_blush"});
  EXPECT_EQ(w.feedback->vibrations, 0);

  w.rig->events().Publish(BrushPalette::kKnockEvent);
  // No time has passed since the first puff, so both are alive: a new moment adds dust and does
  // not restart the old.
  EXPECT_EQ(w.Puffs().size(), 2u);
  EXPECT_EQ(w.feedback->Count("knock"), 1);
  EXPECT_EQ(w.feedback->vibrations, 1);
  // The first knock tap came with the event; the second follows kKnockSecondTap seconds later, and
  // 0.02 s covers the frame rounding.
  w.TickSeconds(BrushPalette::kKnockSecondTap + 0.02f);
  EXPECT_EQ(w.feedback->vibrations, 2) << "the knock taps twice";

  // An event name the palette does not know must add no dust.
  w.rig->events().Publish("something_else");
  EXPECT_EQ(w.Puffs().size(), 2u);
  w.TickSeconds(3);
  EXPECT_TRUE(w.Puffs().empty()) << "played-out dust removes itself";
}

}  // namespace
}  // namespace rp
