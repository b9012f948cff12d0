// The worn accessories on level 5's pick lists: each pick is worn at once where its table
// puts it, the last of several wins, a hairstyle pick takes the default head accessory
// off, and nothing else is touched by a kind a feature does not wear.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "features/hair/hair_test_scene.h"

namespace rp {
namespace {

// Builds a small outfit from JSON in a hair scene, wears picks on it and reads back which children
// are switched on, which sprite they show and where they stand. Expected sprites are looked up
// with scene.Pick for the same kind and index, so new sprites in the table need no change here,
// while expected positions are written out as numbers. The layers for worn pieces start inactive
// and the defaults active, so a flipped switch shows that a pick took effect.
const char* kOutfit = R"({
  "name": "Outfit",
  "children": [
    { "name": "Shirt", "components": [ { "type": "Shirt", "shirtDefault": "Shirt/Default", "shirtNew": "Shirt/New" } ],
      "children": [ { "name": "Default" }, { "name": "New", "active": false, "components": [ { "type": "SpriteRenderer" } ] } ] },
    { "name": "HeadAccessory", "components": [ { "type": "HeadAccessory", "_default": "HeadAccessory/Twig", "_new": "HeadAccessory/New" } ],
      "children": [ { "name": "Twig" }, { "name": "New", "active": false, "components": [ { "type": "SpriteRenderer" } ] } ] },
    { "name": "Earrings", "components": [ { "type": "Earring", "right": "Earrings/Right", "left": "Earrings/Left" } ],
      "children": [ { "name": "Right", "active": false, "components": [ { "type": "SpriteRenderer" } ] },
                    { "name": "Left", "active": false, "components": [ { "type": "SpriteRenderer" } ] } ] },
    { "name": "Necklace", "components": [ { "type": "NeckLace", "necklace": "Necklace/Chain" } ],
      "children": [ { "name": "Chain", "active": false, "components": [ { "type": "SpriteRenderer" } ] } ] }
  ]
})";

// GoogleTest makes a new fixture for each test, so the outfit is built afresh and nothing worn in
// one test is still on in the next.
struct OutfitFixture : ::testing::Test {
  void SetUp() override { outfit = scene.Build(kOutfit); }
  GameObject* Find(const char* path) { return outfit->FindChild(path); }
  // The path must lead to a child with a SpriteRenderer, as the result of Find is used unchecked;
  // Default and Twig have none in kOutfit.
  SpriteRenderer* Layer(const char* path) { return Find(path)->GetComponent<SpriteRenderer>(); }
  Vec3 At(const char* path) { return Find(path)->transform().localPosition(); }

  test::HairScene scene;
  GameObject* outfit = nullptr;
};

TEST_F(OutfitFixture, EarringsPickedInARowLeaveTheLastOnBothEarsEachAtItsOwnSide) {
  scene.Wear(TypeOfAction::Earring, 0);
  scene.Wear(TypeOfAction::Earring, 3);
  const DataPick last = scene.Pick(TypeOfAction::Earring, 3);
  ASSERT_TRUE(Find("Earrings/Right")->activeSelf() && Find("Earrings/Left")->activeSelf());
  // Earrings take one sprite from each side of the pick; the single pieces below read _dataRight
  // alone.
  EXPECT_EQ(Layer("Earrings/Right")->sprite, last._dataRight.ListSprite[0]);
  EXPECT_EQ(Layer("Earrings/Left")->sprite, last._dataLeft.ListSprite[0]);
  EXPECT_GT(At("Earrings/Right").x, 3) << "on the right ear";
  EXPECT_NEAR(At("Earrings/Left").x, -At("Earrings/Right").x, 1e-4f) << "and on the left one";
  EXPECT_EQ(At("Earrings/Right").z, 0);
}

TEST_F(OutfitFixture, AShirtReplacesTheOldOneAndANecklaceShowsWhereThereWasNone) {
  scene.Wear(TypeOfAction::Shirt, 1);
  EXPECT_FALSE(Find("Shirt/Default")->activeSelf());
  ASSERT_TRUE(Find("Shirt/New")->activeSelf());
  EXPECT_EQ(Layer("Shirt/New")->sprite, scene.Pick(TypeOfAction::Shirt, 1)._dataRight.ListSprite[0]);
  // kOutfit gives this child no position, so the height must come from wearing the pick.
  EXPECT_NEAR(At("Shirt/New").y, -5.55f, 1e-4f);
  // Checked between the two picks, to show that the shirt did not bring the necklace out.
  EXPECT_FALSE(Find("Necklace/Chain")->activeSelf());
  scene.Wear(TypeOfAction::Necklace, 2);
  ASSERT_TRUE(Find("Necklace/Chain")->activeSelf());
  EXPECT_EQ(Layer("Necklace/Chain")->sprite, scene.Pick(TypeOfAction::Necklace, 2)._dataRight.ListSprite[0]);
}

TEST_F(OutfitFixture, AHairstyleTakesTheDefaultHeadAccessoryOffAndALaterPickShowsTheNewOne) {
  scene.Wear(TypeOfAction::Hair, 1);
  EXPECT_FALSE(Find("HeadAccessory/Twig")->activeSelf());
  // The hairstyle takes Twig off and puts nothing in its place, so the head stays bare until a
  // head accessory is picked.
  EXPECT_FALSE(Find("HeadAccessory/New")->activeSelf());
  scene.Wear(TypeOfAction::HeadAccessory, 2);
  ASSERT_TRUE(Find("HeadAccessory/New")->activeSelf());
  EXPECT_EQ(Layer("HeadAccessory/New")->sprite, scene.Pick(TypeOfAction::HeadAccessory, 2)._dataRight.ListSprite[0]);
  // Another hairstyle leaves the new head accessory on.
  scene.Wear(TypeOfAction::Hair, 3);
  EXPECT_TRUE(Find("HeadAccessory/New")->activeSelf());
}

TEST_F(OutfitFixture, APickOfAnotherKindChangesNothing) {
  scene.Wear(TypeOfAction::Hair, 0);  // only the head accessory's default reacts
  // Published by hand on the channel instead of through Wear; the shirt, earrings and necklace
  // must ignore the hair kind this way too.
  RxManager::ChooseOptionFinal().Publish(scene.Pick(TypeOfAction::Hair, 1));
  EXPECT_TRUE(Find("Shirt/Default")->activeSelf());
  EXPECT_FALSE(Find("Shirt/New")->activeSelf());
  EXPECT_FALSE(Find("Earrings/Right")->activeSelf());
  EXPECT_FALSE(Find("Necklace/Chain")->activeSelf());
}

}  // namespace
}  // namespace rp
