/*
 * Teaches the component registry how to fill the bonus components from template data, and tells
 * the content validator which bonus assets to check. Each registration pairs a type name with a
 * function that copies named fields from a FieldReader into the component. Links to components,
 * links to game objects, assets and plain values go through different reader calls, so a field's
 * type decides which call it needs.
 */
#include "bonus/register_bonus_components.h"

#include <map>
#include <string>

#include "bonus/bonus_level_panel.h"
#include "bonus/challenger_panel.h"
#include "bonus/character_bonus_level.h"
#include "bonus/emoji_controller.h"
#include "bonus/game_play_bonus_controller.h"
#include "bonus/game_play_bonus_panel.h"
#include "bonus/option_mode_bonus.h"
#include "bonus/point_panel.h"
#include "bonus/progress_time.h"
#include "bonus/random_bot_panel.h"
#include "bonus/result_panel.h"
#include "bonus/so_quality_table_bonus.h"
#include "bonus/sparkle_controller.h"
#include "core/data/data_option_char.h"
#include "core/data/so_pos_local_make_up.h"
#include "engine/component_registry.h"
#include "engine/content_validator.h"
#include "engine/field_reader.h"
#include "engine/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace rp {

namespace {

// {"Lip": "SO_DATA/Bonus/1/Pos/Lip", ...}: a position table per kind.
void ReadPositions(FieldReader& r, const char* key, std::map<TypeOfAction, std::shared_ptr<SO_PosLocalMakeUp>>& out) {
  // Names are read as plain strings first and turned into kinds one by one, so a bad entry can be
  // reported under its own path, such as "dataPosItems/" plus the name.
  std::map<std::string, std::string> paths;
  r.Read(key, paths);
  for (const auto& [name, path] : paths) {
    std::optional<TypeOfAction> kind = TypeOfActionFromName(name);
    // A bad entry is reported and passed over while the loop goes on, so one read reports the
    // faults of the whole table.
    if (!kind) {
      r.Error(std::string(key) + "/" + name, "no action kind named \"" + name + "\"");
      continue;
    }
    std::string error;
    std::shared_ptr<SO_PosLocalMakeUp> table = r.resources().TryLoad<SO_PosLocalMakeUp>(path, &error);
    // A failed load adds nothing for its kind, so this function never stores a null table.
    if (!table) r.Error(std::string(key) + "/" + name, "no such position table \"" + path + "\"");
    else out[*kind] = std::move(table);
  }
}

}  // namespace

// The first argument is the name templates use for the type, and the keys are field names in the
// data; renaming either here breaks the templates that use the old one.
void RegisterBonusComponents(ComponentRegistry& registry) {
  registry.Add<BonusLevelPanel>("BonusLevelPanel", [](BonusLevelPanel& c, FieldReader& r) {
    r.ComponentRef("challengerPanel", c.challengerPanel);
    r.ComponentRef("randomBotPanel", c.randomBotPanel);
    r.ComponentRef("gamePlayBonusPanel", c.gamePlayBonusPanel);
    r.ComponentRef("pointPanel", c.pointPanel);
    r.ComponentRef("resultPanel", c.resultPanel);
  });
  registry.Add<ChallengerPanel>("ChallengerPanel", [](ChallengerPanel& c, FieldReader& r) {
    r.ComponentRef("group", c.group);
    r.ComponentRef("animator", c.animator);
    r.ComponentRef("btnLetGo", c.btnLetGo);
  });
  // The order of avatarsRandom matters: entry 0 is the picture ResetStage puts back. With an empty
  // list the search still runs and settles on a null sprite.
  registry.Add<RandomBotPanel>("RandomBotPanel", [](RandomBotPanel& c, FieldReader& r) {
    r.ComponentRef("group", c.group);
    r.ComponentRef("iconAvatarBot", c.iconAvatarBot);
    r.ComponentRef("nameBot", c.nameBot);
    r.ComponentRef("textVS", c.textVS);
    r.ComponentRef("parentUser", c.parentUser);
    r.ComponentRef("parentBot", c.parentBot);
    r.AssetList("avatarsRandom", c.avatarsRandom);
  });
  // Backgrounds and icons are assets and go through AssetList, while the texts are plain values
  // and go through Read.
  registry.Add<GamePlayBonusPanel>("GamePlayBonusPanel", [](GamePlayBonusPanel& c, FieldReader& r) {
    r.ComponentRef("iconTheme", c.iconTheme);
    r.ComponentRef("textTheme", c.textTheme);
    r.ComponentRef("holderCharacter", c.holderCharacter);
    r.ComponentRef("view", c.view);
    r.ComponentRef("bg", c.bg);
    r.AssetList("ListSpriteBG", c.ListSpriteBG);
    r.AssetList("ListSpriteIcon", c.ListSpriteIcon);
    r.Read("ListstringText", c.ListstringText);
    r.ComponentRef("gamePlayController", c.gamePlayController);
    r.ComponentRef("_group", c._group);
  });
  registry.Add<GamePlayBonusController>("GamePlayBonusController", [](GamePlayBonusController& c, FieldReader& r) {
    r.ComponentRef("container", c.container);
    r.ComponentList("Options", c.Options);
    r.ComponentRef("progressTime", c.progressTime);
    r.ComponentRef("_groupOption", c._groupOption);
    r.ComponentRef("sparkleController", c.sparkleController);
    r.AssetList("ListDataBonus", c.ListDataBonus);
    r.AssetList("ListQualityBonus", c.ListQualityBonus);
    r.Read("OrderTypeAction", c.OrderTypeAction);
  });
  registry.Add<OptionModeBonus>("OptionModeBonus", [](OptionModeBonus& c, FieldReader& r) {
    r.ComponentRef("imageShow", c.imageShow);
    // Object links a whole game object, where ComponentRef links one component.
    r.Object("pick", c.pick);
    r.ComponentRef("btnApply", c.btnApply);
  });
  registry.Add<CharacterBonusLevel>("CharacterBonusLevel", [](CharacterBonusLevel& c, FieldReader& r) {
    r.ComponentRef("container", c.container);
    r.ComponentRef("hairBack", c.hairBack);
    r.ComponentRef("hairFront", c.hairFront);
    r.ComponentRef("lip", c.lip);
    r.ComponentRef("earringLeft", c.earringLeft);
    r.ComponentRef("earringRight", c.earringRight);
    r.ComponentRef("dress", c.dress);
    r.ComponentRef("neckLace", c.neckLace);
    r.ComponentRef("eye", c.eye);
    // Needs a reader of its own, since its keys are action kinds and its values are asset paths.
    ReadPositions(r, "dataPosItems", c.dataPosItems);
  });
  // A length of 0 ends the countdown after one frame, and a negative one ends it at once without
  // touching the bar. doneEndTime is a callback, so it is set from code and has no field here.
  registry.Add<ProgressTime>("ProgressTime", [](ProgressTime& c, FieldReader& r) {
    r.ComponentRef("barFill", c.barFill);
    r.Read("seconds", c.seconds);
    r.Read("firstTurnSeconds", c.firstTurnSeconds);
  });
  // With an empty list SpawnSparkle only vibrates.
  registry.Add<SparkleController>("SparkleController",
                                  [](SparkleController& c, FieldReader& r) { r.AssetList("ListSparkle", c.ListSparkle); });
  registry.Add<PointPanel>("PointPanel", [](PointPanel& c, FieldReader& r) {
    r.ComponentRef("_group", c._group);
    r.ComponentRef("emojiCharacter", c.emojiCharacter);
    r.ComponentRef("emojiBot", c.emojiBot);
    r.ComponentRef("avatarBot", c.avatarBot);
    r.ComponentRef("parentUser", c.parentUser);
    r.ComponentRef("parentBot", c.parentBot);
    r.Object("posUser", c.posUser);
    r.Object("posBot", c.posBot);
    r.ComponentRef("holderUser", c.holderUser);
    r.ComponentRef("holderBot", c.holderBot);
  });
  registry.Add<EmojiController>("EmojiController", [](EmojiController& c, FieldReader& r) {
    r.Read("kinds", c.kinds);
    r.ObjectList("slots", c.slots);
    r.AssetList("spriteEmojis", c.spriteEmojis);
    r.ComponentRef("textLike", c.textLike);
    r.Read("isCharacter", c.isCharacter);
  });
  // userWin, userLose and valueMoneyCollect are not read because SetData fills them. btnCollect,
  // btnReward and frameWin each need a parent in the template, since the result screen grows the
  // parents and not these objects.
  registry.Add<ResultPanel>("ResultPanel", [](ResultPanel& c, FieldReader& r) {
    r.Object("bgWin", c.bgWin);
    r.Object("bgLose", c.bgLose);
    r.Object("frameWin", c.frameWin);
    r.Object("frameLose", c.frameLose);
    r.Object("blinkWinEffect", c.blinkWinEffect);
    r.ComponentRef("loser", c.loser);
    r.ComponentRef("frameScoreUser", c.frameScoreUser);
    r.ComponentRef("frameScoreBot", c.frameScoreBot);
    r.ComponentRef("textLikeUser", c.textLikeUser);
    r.ComponentRef("textLikeBot", c.textLikeBot);
    r.ComponentRef("nameBot", c.nameBot);
    r.ComponentRef("textMoney", c.textMoney);
    r.ComponentRef("avatarBot", c.avatarBot);
    r.ComponentRef("btnCollect", c.btnCollect);
    r.ComponentRef("btnReward", c.btnReward);
    r.ComponentRef("holderUserWin", c.holderUserWin);
    r.ComponentRef("holderUserLose", c.holderUserLose);
    r.ComponentRef("_group", c._group);
  });
}

// The * covers folders such as 1, so the tables of a new folder are checked without a change here.
void RegisterBonusContent(ContentValidator& v) {
  v.AddDataAsset<SO_DataBonus>("SO_DATA/Bonus/*/DataBonus");
  v.AddDataAsset<SO_QualityTableBonus>("SO_DATA/Bonus/*/Quality");
}

}  // namespace rp
