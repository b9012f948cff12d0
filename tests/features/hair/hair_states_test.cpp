// The states of the hair on level 5's character pieces: the hair band taping the loose
// hair up, the wet look the shower brings, and the hairstyle pick that replaces it all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "features/accessories/head_accessory.h"
#include "features/hair/hair.h"
#include "features/hair/hair_down.h"
#include "features/hair/hair_test_scene.h"
#include "features/hair/hair_up.h"
#include "features/hair/hair_wet.h"
#include "features/hair/tape.h"
#include "features/hair/tape_tool.h"

namespace rp {
namespace {

// The front hair hangs directly under the head while the back hair sits under Hair, so a hairstyle
// has to dress two layers with different parents. Front, Back and New start inactive, which lets a
// pick prove that it turns its layers on. Component paths start at the head.
const char* kHead = R"({
  "name": "Head",
  "children": [
    { "name": "Hair", "components": [ { "type": "Hair", "spriteDefault": "Hair/Default", "hairFront": "Front", "hairBack": "Hair/Back" } ],
      "children": [ { "name": "Default", "components": [ { "type": "SpriteRenderer", "sprite": "Sprites/Character/leo_05/hair_back.svg" } ] },
                    { "name": "Back", "active": false, "components": [ { "type": "SpriteRenderer" } ] } ] },
    { "name": "HairDown", "components": [ { "type": "HairDown" } ],
      "children": [ { "name": "Loose", "components": [ { "type": "SpriteRenderer", "sprite": "Sprites/Character/leo_05/hair_front.svg" } ] } ] },
    { "name": "HairWet", "components": [ { "type": "HairWet", "suggest": "HairWet/Hint" }, { "type": "BoxCollider2D", "size": [7, 2.4] } ],
      "children": [ { "name": "Wet", "components": [ { "type": "SpriteRenderer", "sprite": "Sprites/Character/leo_05/hair_wet.svg" } ] },
                    { "name": "Hint", "active": false, "components": [ { "type": "SpriteRenderer", "sprite": "Sprites/Effects/hint_ring.svg" } ] } ] },
    { "name": "HairUp", "components": [ { "type": "HairUp" }, { "type": "SpriteRenderer", "sprite": "Sprites/Character/leo_05/hair_up.svg" } ] },
    { "name": "Tape", "position": [0, 2, 0],
      "components": [ { "type": "Tape", "suggest": "Tape/Hint" }, { "type": "SpriteRenderer", "sprite": "Sprites/Character/leo_05/band_worn.svg" },
                      { "type": "CircleCollider2D", "radius": 0.6 } ],
      "children": [ { "name": "Hint", "active": false } ] },
    { "name": "Front", "active": false, "components": [ { "type": "SpriteRenderer" } ] },
    { "name": "HeadAccessory", "components": [ { "type": "HeadAccessory", "_default": "HeadAccessory/Twig", "_new": "HeadAccessory/New" } ],
      "children": [ { "name": "Twig" }, { "name": "New", "active": false, "components": [ { "type": "SpriteRenderer" } ] } ] }
  ]
})";

// The head is built in SetUp, after the scene member exists, so each test starts from an untouched
// head.
struct HeadFixture : ::testing::Test {
  void SetUp() override { head = scene.Build(kHead); }
  GameObject* Find(const char* path) { return head->FindChild(path); }
  // Expects the path to exist and to carry a renderer; Alpha relies on it in the same way.
  SpriteRenderer* Layer(const char* path) { return Find(path)->GetComponent<SpriteRenderer>(); }
  float Alpha(const char* path) { return Layer(path)->color.a; }

  test::HairScene scene;
  GameObject* head = nullptr;
};

TEST_F(HeadFixture, TheBandTapesTheLooseHairUpAndTheActionEndsASecondAfter) {
  EXPECT_FLOAT_EQ(Alpha("HairUp"), 0) << "the taped-up hair starts clear";
  EXPECT_FALSE(Layer("Tape")->enabled()) << "the band is not on yet";
  GameObject* go = scene.box->Spawn(TypeOfAction::Tape);
  ASSERT_NE(go, nullptr);
  TapeTool* tool = go->GetComponent<TapeTool>();
  // The sprite is checked before its name is read in the next line.
  ASSERT_TRUE(tool->spriteTape && tool->spriteTape->sprite);
  EXPECT_NE(tool->spriteTape->sprite->name().find("hair_band"), std::string::npos) << "the level's band";
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>{TypeOfAction::Tape});
  // Covers the camera wait and the tool's way in, with 0.05 s to spare, so the arrival has been
  // announced and the hint is up.
  scene.TickSeconds(TapeTool::kCameraWait + 0.75f + 0.05f);
  EXPECT_EQ(scene.arrivals, std::vector<TypeOfAction>{TypeOfAction::Tape});
  EXPECT_TRUE(Find("Tape/Hint")->activeSelf());

  // Watches the tool without keeping it, as the raw pointer is of no use once the tool has gone.
  Ref<GameObject> held(go);
  // The band's place is at (0, 2) with a radius of 0.6. This point is about 0.32 away from it, so
  // the tool is let go near the middle but not on it and has to settle by itself.
  scene.PutTipOn(*go, {0.3f, 2.1f});
  scene.Lift();
  // The tool settles on the band's place, then puts the band on.
  for (int frames = 0; scene.brushesDone.empty() && frames < 60; ++frames) scene.Tick();
  EXPECT_TRUE(Layer("Tape")->enabled()) << "the band is on";
  EXPECT_FALSE(Find("Tape/Hint")->activeSelf());
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::Tape});
  // One more frame after the report, since the tool is removed only then.
  scene.Tick();
  EXPECT_FALSE(held) << "the tool goes once the band is on";
  // The wet and default hair are switched off at once, while the loose and taped-up hair
  // cross-fade over the following checks.
  EXPECT_FALSE(Find("HairWet")->activeSelf());
  EXPECT_FALSE(Find("Hair/Default")->activeSelf());
  scene.TickSeconds(HairUp::kFadeTime);
  EXPECT_FLOAT_EQ(Alpha("HairUp"), 1);
  EXPECT_GT(Alpha("HairDown/Loose"), 0) << "the loose hair fades out more slowly";
  // Adds only the difference, so the time since the band went on comes to the loose hair's whole
  // fade.
  scene.TickSeconds(HairDown::kFadeTime - HairUp::kFadeTime);
  EXPECT_FLOAT_EQ(Alpha("HairDown/Loose"), 0);
  EXPECT_EQ(scene.actionsDone, 0);
  // The delay runs from the moment the band goes on. The waits so far add up to the loose hair's
  // fade time, so this one brings the sum to 0.1 s before the delay ends, and the 0.15 s step then
  // passes it by 0.05 s.
  scene.TickSeconds(TapeTool::kDelayDone - HairDown::kFadeTime - 0.1f);
  EXPECT_EQ(scene.actionsDone, 0);
  scene.TickSeconds(0.15f);
  EXPECT_EQ(scene.actionsDone, 1);
}

TEST_F(HeadFixture, TheShowerFindsTheWetLooksHintAndTheWaterFadesItIn) {
  HairWet* wet = Find("HairWet")->GetComponent<HairWet>();
  EXPECT_FLOAT_EQ(Alpha("HairWet/Wet"), 0);
  // With the collider off, the water has nothing to meet until the shower is the active tool.
  EXPECT_FALSE(wet->_collider->enabled());
  // Publishing the active tool is enough to wake the wet look; no shower has to be spawned.
  RxManager::ActiveTool().Publish(TypeOfAction::Shower);
  EXPECT_TRUE(Find("HairWet/Hint")->activeSelf());
  EXPECT_TRUE(wet->_collider->enabled());
  // Compares addresses, so it must be the hint's own transform and not another one at the same
  // place.
  EXPECT_EQ(&wet->GetTransform(), &Find("HairWet/Hint")->transform()) << "the water aims at the hint";
  // A fade of 0.5 s: after 0.25 s the layer must be partly in, anywhere between 0.2 and 0.9, and
  // the further 0.3 s takes the time to 0.55 s, past the end.
  wet->Appear(0.5f);
  EXPECT_FALSE(Find("HairWet/Hint")->activeSelf());
  scene.TickSeconds(0.25f);
  EXPECT_GT(Alpha("HairWet/Wet"), 0.2f);
  EXPECT_LT(Alpha("HairWet/Wet"), 0.9f);
  scene.TickSeconds(0.3f);
  EXPECT_FLOAT_EQ(Alpha("HairWet/Wet"), 1);
}

TEST_F(HeadFixture, AHairstylePickWearsTheStyleAndTakesOffTheLooseAndTapedHairAndTheDefaultHeadAccessory) {
  // The pick is read separately from wearing it, so the sprites on the head can be compared with
  // the data they should come from.
  const DataPick pick = scene.Pick(TypeOfAction::Hair, 2);
  scene.Wear(TypeOfAction::Hair, 2);
  EXPECT_FALSE(Find("Hair/Default")->activeSelf());
  // Both layers started inactive, so this shows that the pick itself turned them on.
  ASSERT_TRUE(Find("Front")->activeSelf() && Find("Hair/Back")->activeSelf());
  // The order of the pick's list matters: its first sprite is the front hair, its second the back.
  EXPECT_EQ(Layer("Front")->sprite, pick._dataRight.ListSprite[0]);
  EXPECT_EQ(Layer("Hair/Back")->sprite, pick._dataRight.ListSprite[1]);
  // Both at the two points of the pick's entry in the level's hair table.
  EXPECT_NEAR(Find("Front")->transform().localPosition().y, 4.3f, 1e-4f);
  // Same local height as the front, although the two layers have different parents.
  EXPECT_NEAR(Find("Hair/Back")->transform().localPosition().y, 4.3f, 1e-4f);
  // The pick switches off whole objects here, so the loose hair, the taped-up hair and the band go
  // whatever their alpha was.
  EXPECT_FALSE(Find("HairDown")->activeSelf());
  EXPECT_FALSE(Find("HairUp")->activeSelf());
  EXPECT_FALSE(Find("Tape")->activeSelf());
  EXPECT_FALSE(Find("HeadAccessory/Twig")->activeSelf()) << "a new hairstyle takes the twig out";
  EXPECT_FALSE(Find("HeadAccessory/New")->activeSelf()) << "and shows no head accessory of its own";
  // A later pick replaces the style.
  scene.Wear(TypeOfAction::Hair, 0);
  // Worn over the first pick without any reset, so the new sprite must replace the old one on the
  // same layer.
  EXPECT_EQ(Layer("Front")->sprite, scene.Pick(TypeOfAction::Hair, 0)._dataRight.ListSprite[0]);
}

}  // namespace
}  // namespace rp
