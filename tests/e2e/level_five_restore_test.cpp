// Level five's character as a resumed level brings it back: the restore of the first two
// steps leaves the glasses off, the beard and long hair gone and the hair taped up under
// the band; the restore of each finished accessory kind wears the saved pick again on the
// real template, where the level's tables put it, and a saved hairstyle takes the twig he
// arrived with off.
#include <gtest/gtest.h>

#include <memory>

#include "app/register_game.h"
#include "core/character/character_controller.h"
#include "core/flow/i_story_levels.h"
#include "core/save/save_progress_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"

namespace rp {
namespace {

struct LeoScene {
  LeoScene() {
    EngineConfig config;
    config.headless = true;
    engine = std::make_unique<Engine>(config);
    RegisterGame(*engine);
    engine->prefs().SetInt(IStoryLevels::kKeyLevelStory, 5);
    SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
    save->dataProgress = DataSaveProgress::NewRecords(5);
    record = save->GetDataSaveMakeUpByLevel(5);
  }
  GameObject* Create() {
    leo = Instantiate(*engine, "Characters/Leo05");
    return leo;
  }
  GameObject* Find(const char* path) const { return leo->FindChild(std::string("Container/Art/") + path); }
  SpriteRenderer* Layer(const char* path) const { return Find(path)->GetComponent<SpriteRenderer>(); }
  // The picture of pick `id` of `kind` (right side, or left), as the level's list holds it.
  std::shared_ptr<Sprite> Picture(TypeOfAction kind, int id, bool right = true, size_t index = 0) const {
    const DataPick& pick = leo->GetComponent<CharacterController>()->dataOption->Get(kind)->_data.at(size_t(id));
    return (right ? pick._dataRight : pick._dataLeft).ListSprite.at(index);
  }

  std::unique_ptr<Engine> engine;
  DataIdSaveMakeUp* record = nullptr;
  GameObject* leo = nullptr;
};

TEST(LevelFiveRestore, EachFinishedAccessoryKindWearsItsSavedPickAgain) {
  LeoScene s;
  s.record->idHair = 3;
  s.record->idShirt = 2;
  s.record->idHeadAccessory = 1;
  s.record->idEarring = 2;
  s.record->idNecklace = 3;
  ASSERT_NE(s.Create(), nullptr);
  CharacterController* controller = s.leo->GetComponent<CharacterController>();
  ASSERT_NE(controller, nullptr);

  controller->ForceFinishAction(TypeOfAction::Hair);
  EXPECT_FALSE(s.Find("Hair/Default")->activeSelf());
  EXPECT_FALSE(s.Find("HeadAccessory/Twig")->activeSelf()) << "a new hairstyle takes the twig off";
  EXPECT_FALSE(s.Find("HairDown")->activeSelf());
  ASSERT_TRUE(s.Find("StyleFront")->activeSelf());
  EXPECT_EQ(s.Layer("StyleFront")->sprite, s.Picture(TypeOfAction::Hair, 3, true, 0));
  EXPECT_EQ(s.Layer("Hair/StyleBack")->sprite, s.Picture(TypeOfAction::Hair, 3, true, 1));

  for (TypeOfAction kind : {TypeOfAction::Shirt, TypeOfAction::HeadAccessory, TypeOfAction::Earring, TypeOfAction::Necklace})
    controller->ForceFinishAction(kind);
  EXPECT_FALSE(s.Find("Shirt/Default")->activeSelf());
  EXPECT_EQ(s.Layer("Shirt/New")->sprite, s.Picture(TypeOfAction::Shirt, 2));
  ASSERT_TRUE(s.Find("HeadAccessory/New")->activeSelf());
  EXPECT_EQ(s.Layer("HeadAccessory/New")->sprite, s.Picture(TypeOfAction::HeadAccessory, 1));
  ASSERT_TRUE(s.Find("Earrings/Right")->activeSelf() && s.Find("Earrings/Left")->activeSelf());
  EXPECT_EQ(s.Layer("Earrings/Right")->sprite, s.Picture(TypeOfAction::Earring, 2));
  EXPECT_EQ(s.Layer("Earrings/Left")->sprite, s.Picture(TypeOfAction::Earring, 2, false));
  EXPECT_GT(s.Find("Earrings/Right")->transform().localPosition().x, 0);
  EXPECT_LT(s.Find("Earrings/Left")->transform().localPosition().x, 0);
  ASSERT_TRUE(s.Find("Necklace/Chain")->activeSelf());
  EXPECT_EQ(s.Layer("Necklace/Chain")->sprite, s.Picture(TypeOfAction::Necklace, 3));
}

TEST(LevelFiveRestore, TheFirstTwoStepsComeBackCutAndTapedWithTheGlassesOff) {
  LeoScene s;
  ASSERT_NE(s.Create(), nullptr);
  CharacterController* controller = s.leo->GetComponent<CharacterController>();
  for (TypeOfAction kind : {TypeOfAction::Glasses, TypeOfAction::Scissors, TypeOfAction::ScissorHairBeard, TypeOfAction::Tape,
                            TypeOfAction::BrushAcnePeek})
    controller->ForceFinishAction(kind);
  EXPECT_FALSE(s.Find("Glasses")->activeSelf());
  EXPECT_FALSE(s.Find("HairBeard/Beard")->activeSelf());
  EXPECT_FALSE(s.Find("HairBeard/LongHair")->activeSelf());
  EXPECT_FALSE(s.Find("HairDown")->activeSelf());
  EXPECT_FALSE(s.Find("HairWet")->activeSelf());
  EXPECT_FALSE(s.Find("Hair/Default")->activeSelf());
  EXPECT_EQ(s.Layer("HairUp")->color.a, 1);
  EXPECT_TRUE(s.Layer("Tape")->enabled());
  EXPECT_TRUE(s.Find("HeadAccessory/Twig")->activeSelf()) << "the twig goes with the hairstyle, not before";
}

}  // namespace
}  // namespace rp
