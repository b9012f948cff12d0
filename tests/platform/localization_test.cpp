// The text table and the language service the game's texts come from.
#include "platform/localization/localization.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "platform/localization/localization_table.h"

namespace rp {
namespace {

std::shared_ptr<LocalizationTable> Table(const char* json, std::vector<std::string>* problems = nullptr) {
  std::string error;
  auto table = LocalizationTable::FromJson(nlohmann::json::parse(json), error, problems);
  EXPECT_TRUE(table) << error;
  return table;
}

TEST(LocalizationTable, FindsAKeyInEachLanguageAndFailsForWhatIsMissing) {
  auto table = Table(R"({"columns": ["Key", "English", "French"],
                         "rows": [["Level", "Level", "Niveau"], ["Collect", "Collect"], ["Empty", "", "Vide"]]})");
  EXPECT_EQ(table->languages(), (std::vector<std::string>{"English", "French"}));
  EXPECT_EQ(table->Find("Level", "French"), "Niveau");
  EXPECT_EQ(table->Find("Collect", "English"), "Collect");
  EXPECT_EQ(table->Find("Collect", "French"), std::nullopt);  // a short row
  EXPECT_EQ(table->Find("Empty", "English"), std::nullopt);   // an empty cell
  EXPECT_EQ(table->Find("Level", "Italian"), std::nullopt);
  EXPECT_EQ(table->Find("SOS_9", "English"), std::nullopt);
}

TEST(LocalizationTable, SkipsBadRowsAndKeepsTheRest) {
  std::vector<std::string> problems;
  auto table = Table(R"({"columns": ["Key", "English"],
                         "rows": [["Level", "Level"], "oops", ["Level", "Again"], [3, "x"], ["Long", "a", "b"], ["Num", 4],
                                  ["Collect", "Collect"]]})",
                     &problems);
  EXPECT_EQ(table->size(), 2u);
  EXPECT_EQ(table->Find("Level", "English"), "Level");  // the first row of a key is kept
  EXPECT_EQ(table->Find("Collect", "English"), "Collect");
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0], "rows/1: a row is a list starting with its key; skipped");
  EXPECT_EQ(problems[1], "rows/2: \"Level\" appears again; the first row is kept");
  EXPECT_EQ(problems[4], "rows/5/1: \"Num\" in English is not a text; the row is skipped");
}

TEST(LocalizationTable, RefusesAnUnusableHeader) {
  for (const char* bad : {R"([])", R"({"rows": []})", R"({"columns": ["English"], "rows": []})",
                          R"({"columns": ["Key", "English", "English"], "rows": []})", R"({"columns": ["Key", ""], "rows": []})",
                          R"({"columns": ["Key", "English"]})"}) {
    std::string error;
    EXPECT_FALSE(LocalizationTable::FromJson(nlohmann::json::parse(bad), error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(Localization, ReadsTheBuiltInTableInEnglish) {
  Engine engine;
  const Localization& texts = Localization::Of(engine);
  EXPECT_EQ(texts.CurrentLanguage(), "English");
  for (const char* key : {"Level", "Collect", "SOS_1", "SOS_2", "INTRO_1", "INTRO_2", "STORY_1_1", "STORY_2_4"})
    EXPECT_TRUE(texts.GetTranslation(key)) << key;
  EXPECT_EQ(texts.GetTranslation("Level"), "Level");
  EXPECT_EQ(texts.GetTranslationOr("NO_SUCH_KEY", "fallback"), "fallback");
}

TEST(Localization, ChangingTheLanguageTellsTheListenersAndLookupsFollowIt) {
  Engine engine;
  Localization& texts = Localization::Of(engine);
  texts.SetTable(Table(R"({"columns": ["Key", "English", "Spanish"], "rows": [["Level", "Level", "Nivel"]]})"));
  GameObject* listener = engine.scene().CreateObject("Listener");
  std::vector<std::string> heard;
  texts.languageChanged().Subscribe(*listener, [&](const LanguageChanged&) {
    heard.push_back(texts.GetTranslationOr("Level", "?"));
  });
  texts.SetCurrentLanguage("Spanish");
  texts.SetCurrentLanguage("Spanish");  // set again: told again
  texts.SetCurrentLanguage("German");   // no column: every lookup fails
  EXPECT_EQ(heard, (std::vector<std::string>{"Nivel", "Nivel", "?"}));
  engine.scene().DestroyImmediate(listener);
  texts.SetCurrentLanguage("English");
  EXPECT_EQ(heard.size(), 3u);  // the listener's object is gone, so is its subscription
}

}  // namespace
}  // namespace rp
