/*
 * Checks that scratch-card components can be built from JSON templates once they are registered
 * with an engine. Each test registers the types, starts capturing the log, parses a template and
 * instantiates it, then reads the fields of the resulting components. One template is valid and
 * must link its objects without a log line; the other holds bad values, which must be logged while
 * the fields keep their defaults.
 */
#include "features/masks/register_scratch_components.h"

#include <gtest/gtest.h>

#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "features/masks/erase_progress.h"
#include "features/masks/move_mask.h"
#include "features/masks/scratch_card.h"
#include "features/masks/scratch_card_custom.h"
#include "features/masks/scratch_card_manager.h"
#include "support/log_capture.h"

namespace rp {
namespace {

TEST(ScratchRegisterComponents, TheSurfaceTemplateWiresManagerCardAndMeter) {
  Engine engine;
  RegisterScratchComponents(engine.Service<ComponentRegistry>());
  // Capturing starts before the template is parsed, so complaints from parsing and from
  // instantiating are both seen.
  test::LogCapture log;
  // The downscale, cut-off and mode differ from the defaults that the next test expects (1, 0.33
  // and Erase), so a field that was silently ignored would show up. The links run both ways
  // through the tree: the manager on the root names children, and the meter on a child refers back
  // to the root's card.
  auto tmpl = Template::FromJson(
      {{"name", "ScratchCard"},
       {"components",
        {{{"type", "ScratchCard"}, {"InputEnabled", false}},
         {{"type", "ScratchCardManager"},
          {"MainCamera", "Cam"},
          {"RenderType", "Sprite"},
          {"ScratchSurfaceSpriteHasAlpha", false},
          {"MaskProgressCutOffValue", 0.5},
          {"EraseTextureScale", {2, 3}},
          {"InputEnabled", false},
          {"MaskDownscale", 2},
          {"Card", ""},
          {"Mode", "Restore"},
          {"Progress", "Meter"},
          {"SpriteCard", "Layer"}},
         {{"type", "ScratchCardCustom"}}}},
       {"children",
        {{{"name", "Meter"}, {"components", {{{"type", "EraseProgress"}, {"Card", ""}}}}},
         {{"name", "Cam"}, {"components", {{{"type", "Camera"}}}}},
         {{"name", "Layer"}},
         {{"name", "Slider"}, {"components", {{{"type", "MoveMask"}, {"photoAfter", "Slider/Photo"}}}},
          {"children", {{{"name", "Photo"}}}}}}}},
      "test/ScratchCard.json");
  GameObject* go = Instantiate(engine, *tmpl);
  ASSERT_NE(go, nullptr);
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  auto* manager = go->GetComponent<ScratchCardManager>();
  auto* card = go->GetComponent<ScratchCard>();
  auto* meter = go->FindChild("Meter")->GetComponent<EraseProgress>();
  EXPECT_EQ(manager->MainCamera.get(), go->FindChild("Cam")->GetComponent<Camera>());
  EXPECT_FALSE(manager->ScratchSurfaceSpriteHasAlpha);
  EXPECT_EQ(manager->MaskProgressCutOffValue, 0.5f);
  EXPECT_EQ(manager->EraseTextureScale, (Vec2{2, 3}));
  EXPECT_FALSE(manager->InputEnabled);
  EXPECT_EQ(manager->MaskDownscale, 2);
  EXPECT_EQ(manager->Card.get(), card);
  EXPECT_EQ(manager->Mode, ScratchMode::Restore);
  EXPECT_EQ(manager->Progress.get(), meter);
  EXPECT_EQ(manager->SpriteCard.get(), go->FindChild("Layer"));
  EXPECT_FALSE(card->InputEnabled);
  EXPECT_EQ(meter->Card.get(), card);
  // The template gives this component no fields, yet its manager and meter must be set after
  // instantiation, and they must be the same objects the manager itself is linked to.
  auto* custom = go->GetComponent<ScratchCardCustom>();
  EXPECT_EQ(custom->scratCardManager.get(), manager);
  EXPECT_EQ(custom->eraseProgress.get(), meter);
  EXPECT_EQ(ScratchCardCustom::Instance(), custom);
  GameObject* slider = go->FindChild("Slider");
  // Paths start at the template's root and not at the component's own object: MoveMask sits on
  // Slider and still writes Slider/Photo.
  EXPECT_EQ(slider->GetComponent<MoveMask>()->photoAfter.get(), slider->FindChild("Photo"));
}

TEST(ScratchRegisterComponents, OutOfRangeValuesAreReportedAndKeepTheirDefaults) {
  Engine engine;
  RegisterScratchComponents(engine.Service<ComponentRegistry>());
  test::LogCapture log;
  // Each value breaks a different kind of rule: 0 is below the smallest downscale of 1, 1.5 is
  // above the largest alpha fraction of 1, and Paint is not a known mode name.
  auto tmpl = Template::FromJson(
      {{"name", "ScratchCard"},
       {"components", {{{"type", "ScratchCardManager"}, {"MaskDownscale", 0}, {"MaskProgressCutOffValue", 1.5}, {"Mode", "Paint"}}}}},
      "test/ScratchCard.json");
  GameObject* go = Instantiate(engine, *tmpl);
  auto* manager = go->GetComponent<ScratchCardManager>();
  EXPECT_EQ(manager->MaskDownscale, 1);
  EXPECT_EQ(manager->MaskProgressCutOffValue, 0.33f);
  EXPECT_EQ(manager->Mode, ScratchMode::Erase);
  // A report names the template's source, then the path to the field inside the JSON, with the
  // component given by its index, then what was expected and found. Each must appear exactly once.
  EXPECT_EQ(log.Count("test/ScratchCard.json: /components/0/MaskDownscale: expected a whole number of pixels per texel, 1 or more; found 0"), 1);
  EXPECT_EQ(log.Count("test/ScratchCard.json: /components/0/MaskProgressCutOffValue: expected an alpha fraction from 0 to 1; found 1.5"), 1);
  // Only the start of the message is checked, so the wording after the field's path may change
  // without breaking this test.
  EXPECT_EQ(log.Count("test/ScratchCard.json: /components/0/Mode:"), 1);
}

}  // namespace
}  // namespace rp
