// The player's language: the first start's choice from the device, the remembered language
// on later starts, the switcher's circle of eleven languages, and the texts that follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/language_settings.h"
#include "audio/localization_check.h"
#include "audio/language_switcher.h"
#include "audio/set_default_language.h"
#include "audio/tmpro_localized.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/resources.h"
#include "platform/localization/localization.h"
#include "platform/localization/localization_table.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

// With an empty `dataDir` nothing outlives the engine, so the next one is a first start again.
// Pass a folder to carry the choice over to a second engine.
EngineConfig Device(const std::string& language, const std::string& dataDir = "") {
  EngineConfig config;
  config.systemLanguage = language;
  config.dataDir = dataDir;
  return config;
}

// The start scene's language component, as the game's main scene creates it.
std::string Start(Engine& engine) {
  // The component settles the language while it starts, so the zero-length tick must run before
  // the language is read.
  engine.scene().CreateObject("Language")->AddComponent<SetDefaultLanguage>();
  engine.Tick(0);
  return Localization::Of(engine).CurrentLanguage();
}

// A settings popup's language row, opened.
LanguageSwitcher& Switcher(Engine& engine) {
  GameObject* row = engine.scene().CreateObject("Language");
  // The row stays inactive while its fields are filled. Otherwise the switcher could come alive on
  // AddComponent with its buttons and label still null.
  row->SetActive(false);
  auto* switcher = row->AddComponent<LanguageSwitcher>();
  switcher->buttonL = engine.scene().CreateObject("Left", &row->transform())->AddComponent<Button>();
  switcher->buttonR = engine.scene().CreateObject("Right", &row->transform())->AddComponent<Button>();
  switcher->curLanuage = engine.scene().CreateObject("Name", &row->transform())->AddComponent<Text>();
  row->SetActive(true);
  return *switcher;
}

TEST(Language, TheFirstStartTakesTheDevicesLanguageWhenTheGameHasIt) {
  // Each pair is the device's language and the expected choice. The last three are not offered by
  // the game and fall back to English.
  const std::pair<const char*, const char*> cases[] = {
      {"Spanish", "Spanish"},   {"Japanese", "Japanese"}, {"Indonesian", "Indonesian"}, {"Korean", "Korean"},
      {"Vietnamese", "Vietnamese"}, {"Thai", "English"},  {"Chinese", "English"},       {"Unknown", "English"},
  };
  for (const auto& [device, chosen] : cases) {
    Engine engine(Device(device));
    EXPECT_EQ(Start(engine), chosen) << device;
    EXPECT_EQ(engine.prefs().GetString("SAVE_LANGUAGE"), chosen);
    // The fallback of -1 tells a stored 0 from a missing key. This key marks that a first start
    // has taken place.
    EXPECT_EQ(engine.prefs().GetInt("LANGUAGE_KEY", -1), 0);
  }
}

TEST(Language, LaterStartsKeepTheRememberedLanguageWhateverTheDeviceSays) {
  test::TempDir dir("language");
  {
    // The second engine must use the same folder, and the block destroys the first one before that
    // folder is opened again. The device language differs between the two, so a fresh choice would
    // come out as German.
    Engine first(Device("Spanish", dir.path().string()));
    EXPECT_EQ(Start(first), "Spanish");
  }  // nothing else saves: the choice was flushed when made
  Engine second(Device("German", dir.path().string()));
  EXPECT_EQ(Start(second), "Spanish");
}

TEST(Language, TheSwitcherGoesRoundTheElevenLanguagesBothWays) {
  Engine engine(Device("English"));
  Start(engine);
  LanguageSwitcher& switcher = Switcher(engine);
  EXPECT_EQ(switcher.currentIndex, 0);
  // From index 0 a step to the left wraps to the last of the eleven entries, index 10, and the
  // step to the right below wraps back to 0.
  switcher.OnLeftButtonClick();
  EXPECT_EQ(switcher.curLanuage->text, "Italian");
  EXPECT_EQ(Localization::Of(engine).CurrentLanguage(), "Italian");
  EXPECT_EQ(engine.prefs().GetString("SAVE_LANGUAGE"), "Italian");
  switcher.OnRightButtonClick();
  EXPECT_EQ(switcher.curLanuage->text, "English");
  // Five steps from English at index 0 reach index 5, Spanish.
  for (int i = 0; i < 5; ++i) switcher.OnRightButtonClick();
  EXPECT_EQ(Localization::Of(engine).CurrentLanguage(), "Spanish");
}

TEST(Language, OpeningTheSettingsKeepsAFirstStartInIndonesian) {
  Engine engine(Device("Indonesian"));
  Start(engine);
  LanguageSwitcher& switcher = Switcher(engine);
  // Indonesian is entry 1, so a switcher that opened on its first entry and applied it would turn
  // the game to English. Opening must find the current language and leave it alone.
  EXPECT_EQ(switcher.currentIndex, 1);
  EXPECT_EQ(switcher.curLanuage->text, "Indonesian");
  EXPECT_EQ(Localization::Of(engine).CurrentLanguage(), "Indonesian");
  EXPECT_EQ(engine.prefs().GetString("SAVE_LANGUAGE"), "Indonesian");
}

TEST(Language, AStoredLanguageTheSwitcherDoesNotKnowStaysForTheTexts) {
  Engine engine(Device("English"));
  // With this key present the start counts as a later one, so the stored name is kept instead of
  // the device's English.
  engine.prefs().SetInt("LANGUAGE_KEY", 0);
  engine.prefs().SetString("SAVE_LANGUAGE", "Klingon");
  EXPECT_EQ(Start(engine), "Klingon");
  LanguageSwitcher& switcher = Switcher(engine);
  EXPECT_EQ(switcher.curLanuage->text, "English") << "the switcher shows its first entry";
  // Showing "English" is display only: neither the current language nor the stored one changes
  // until the player clicks.
  EXPECT_EQ(Localization::Of(engine).CurrentLanguage(), "Klingon");
  EXPECT_EQ(engine.prefs().GetString("SAVE_LANGUAGE"), "Klingon");
  switcher.OnRightButtonClick();
  // The step counts from the entry on show, index 0, so one click to the right gives entry 1.
  EXPECT_EQ(Localization::Of(engine).CurrentLanguage(), "Indonesian");
}

TEST(Language, KeyedTextsFillWhenTheyStartAndAgainOnEveryChange) {
  Engine engine(Device("English"));
  Start(engine);
  GameObject* go = engine.scene().CreateObject("Title");
  auto* text = go->AddComponent<Text>();
  text->text = "placeholder";
  // The key is set after AddComponent, which works because the text is filled when the component
  // starts, in the tick below.
  go->AddComponent<TMProLocalized>()->_localizationKey = "Settings";
  GameObject* other = engine.scene().CreateObject("Untranslated");
  auto* kept = other->AddComponent<Text>();
  kept->text = "as authored";
  other->AddComponent<TMProLocalized>()->_localizationKey = "NO_SUCH_KEY";
  engine.Tick(0);
  // Comparing with the table's own answer keeps the test valid when the wording of the translation
  // changes.
  EXPECT_EQ(text->text, *Localization::Of(engine).GetTranslation("Settings"));
  text->text = "changed";
  // The language is already English, yet applying it again must refresh the texts: "changed" has
  // to be overwritten.
  LanguageSettings::Apply(engine, "English");
  EXPECT_EQ(text->text, *Localization::Of(engine).GetTranslation("Settings"));
  EXPECT_EQ(kept->text, "as authored") << "a failed lookup keeps the text";
}

TEST(Language, TheBuiltInTableSpeaksEveryLanguageOfTheSwitcherAndTheCheckNamesWhatIsMissing) {
  Engine engine;
  const LocalizationTable* table = Localization::Of(engine).table();
  ASSERT_NE(table, nullptr);
  LocalizationCheck::Run(engine);
  EXPECT_EQ(engine.resources().errors(), std::vector<std::string>{});
  for (const char* language : LanguageSwitcher::languages)
    for (const char* key : {"Settings", "QuitTitle", "STORY_1_1", "SOS_4"}) EXPECT_TRUE(table->Find(key, language)) << key;
  // One literal translation shows that the lookup reads the column of the language asked for,
  // which a mere "found" would not.
  EXPECT_EQ(table->Find("Settings", "Japanese"), "設定");

  Engine broken;
  std::string error;
  // This table fails in four ways, one for each report below: it lacks the Japanese column, its
  // only row ends before the German cell, and it has neither a key used by the code nor one used
  // by a template.
  Localization::Of(broken).SetTable(LocalizationTable::FromCsv("Key,English,German\nLevel,Level\n", error));
  LocalizationCheck::Run(broken);
  const std::vector<std::string>& errors = broken.resources().errors();
  // Searches for a part of any message, because so small a table causes many more errors than the
  // four checked here.
  auto reported = [&](const std::string& what) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(reported("no column for Japanese, a language of the settings"));
  EXPECT_TRUE(reported("\"Level\" has no text in German"));
  EXPECT_TRUE(reported("no \"Collect\", which the game asks for"));
  EXPECT_TRUE(reported("no \"QuitTitle\", which resources/Templates/UI/QuitPanel.json asks for"));
}

}  // namespace
}  // namespace rp
