// The text table and the language service the game's texts come from.
#include "platform/localization/localization.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "platform/localization/csv_reader.h"
#include "platform/localization/localization_table.h"

namespace rp {
namespace {

// Builds a table from text and reports a parse error as a test failure. The check is an EXPECT
// because ASSERT cannot be used in a function that returns a value, so after a failure the caller
// receives a null table.
std::shared_ptr<LocalizationTable> Table(std::string_view csv, std::vector<std::string>* problems = nullptr) {
  std::string error;
  auto table = LocalizationTable::FromCsv(csv, error, problems);
  EXPECT_TRUE(table) << error;
  return table;
}

TEST(CsvReader, ReadsQuotedFieldsAndEveryLineEndASpreadsheetWrites) {
  std::string error;
  // The sample starts with a UTF-8 byte order mark and mixes both kinds of line end. The mark must
  // not stick to the first field, or the header would not read as Key.
  auto records = CsvReader::Parse("\xEF\xBB\xBFKey,English\r\n"
                                  "Hint,\"Drag the line\nto see\"\r\n"
                                  "\n"
                                  "Quote,\"She said \"\"hi\"\", then left\"\n"
                                  "Empty,,\"\"\n"
                                  "Last,no line end",
                                  error);
  ASSERT_TRUE(records) << error;
  ASSERT_EQ(records->size(), 5u);
  EXPECT_EQ((*records)[0].fields, (std::vector<std::string>{"Key", "English"}));
  EXPECT_EQ((*records)[1].fields, (std::vector<std::string>{"Hint", "Drag the line\nto see"}));
  EXPECT_EQ((*records)[2].line, 5);  // the quoted line end and the blank line are counted
  EXPECT_EQ((*records)[2].fields, (std::vector<std::string>{"Quote", "She said \"hi\", then left"}));
  // An unquoted empty field and a quoted empty one read the same, and the trailing one still
  // counts as a field.
  EXPECT_EQ((*records)[3].fields, (std::vector<std::string>{"Empty", "", ""}));
  EXPECT_EQ((*records)[4].fields, (std::vector<std::string>{"Last", "no line end"}));
}

TEST(CsvReader, RefusesBrokenQuotesNamingTheLine) {
  // The three faults are a quote that is never closed, a quote inside an unquoted field, and text
  // after a closing quote. The unclosed one is reported at the line where its field began.
  for (auto [text, where] : {std::pair{"Key,English\nLevel,\"open", "line 2"}, std::pair{"Key,English\nA,b\"c\"", "line 2"},
                             std::pair{"Key,\"English\"x\n", "line 1"}}) {
    std::string error;
    EXPECT_FALSE(CsvReader::Parse(text, error)) << text;
    EXPECT_TRUE(error.starts_with(where)) << error;
  }
}

TEST(LocalizationTable, FindsAKeyInEachLanguageAndFailsForWhatIsMissing) {
  auto table = Table("Key,English,French\nLevel,Level,Niveau\nCollect,Collect\nEmpty,,Vide\n");
  EXPECT_EQ(table->languages(), (std::vector<std::string>{"English", "French"}));
  EXPECT_EQ(table->Find("Level", "French"), "Niveau");
  EXPECT_EQ(table->Find("Collect", "English"), "Collect");
  // Collect has one cell for two languages. The row is accepted, and the language it does not
  // reach has no text.
  EXPECT_EQ(table->Find("Collect", "French"), std::nullopt);  // a short row
  EXPECT_EQ(table->Find("Empty", "English"), std::nullopt);   // an empty cell
  EXPECT_EQ(table->Find("Level", "Italian"), std::nullopt);
  EXPECT_EQ(table->Find("SOS_9", "English"), std::nullopt);
}

TEST(LocalizationTable, SkipsBadRowsAndKeepsTheRest) {
  std::vector<std::string> problems;
  // The header's empty columns at the end are dropped, leaving English as the one language. That
  // is why the two cells of Long are one too many, while the empty cells after Level do no harm.
  auto table = Table("Key,English,,\n"                         // trailing empty columns
                     "Level,Level,,\n"                          // trailing empty cells
                     ",,\n"                                     // an empty spreadsheet row
                     ",orphan\n"
                     "Level,Again\n"
                     "Long,a,b\n"
                     "Collect,Collect\n",
                     &problems);
  EXPECT_EQ(table->languages(), (std::vector<std::string>{"English"}));
  // The file has Level before Collect, so the keys come back sorted and not in file order.
  EXPECT_EQ(table->keys(), (std::vector<std::string>{"Collect", "Level"}));
  EXPECT_EQ(table->Find("Level", "English"), "Level");  // the first row of a key is kept
  EXPECT_EQ(problems, (std::vector<std::string>{"line 4: a row needs its key in the first column; skipped",
                                                "line 5: \"Level\" appears again; the first row is kept",
                                                "line 6: \"Long\" has more cells than there are languages; skipped"}));
}

TEST(LocalizationTable, RefusesAnUnusableHeader) {
  // In turn: no text at all, a first column that is not Key, a language named twice, an empty
  // column before a named one, and an unclosed quote. Empty columns are accepted only at the end
  // of the header.
  for (const char* bad : {"", "English,French\n", "Key,English,English\n", "Key,,English\n", "Key,\"open\n"}) {
    std::string error;
    EXPECT_FALSE(LocalizationTable::FromCsv(bad, error)) << bad;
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
  // A key that is not in the table gives the caller's fallback and not the key itself.
  EXPECT_EQ(texts.GetTranslationOr("NO_SUCH_KEY", "fallback"), "fallback");
}

TEST(Localization, ChangingTheLanguageTellsTheListenersAndLookupsFollowIt) {
  Engine engine;
  Localization& texts = Localization::Of(engine);
  texts.SetTable(Table("Key,English,Spanish\nLevel,Level,Nivel\n"));
  GameObject* listener = engine.scene().CreateObject("Listener");
  std::vector<std::string> heard;
  // The subscription is tied to the listener object, so it ends with that object and needs no call
  // to unsubscribe.
  texts.languageChanged().Subscribe(*listener, [&](const LanguageChanged&) {
    // The lookup happens inside the handler, so hearing Nivel proves that the new language is
    // already in force when listeners are told.
    heard.push_back(texts.GetTranslationOr("Level", "?"));
  });
  texts.SetCurrentLanguage("Spanish");
  texts.SetCurrentLanguage("Spanish");  // set again: told again
  texts.SetCurrentLanguage("German");   // no column: every lookup fails
  EXPECT_EQ(heard, (std::vector<std::string>{"Nivel", "Nivel", "?"}));
  // Destroyed at once and not at the end of a frame, because no frame is played before the next
  // language change.
  engine.scene().DestroyImmediate(listener);
  texts.SetCurrentLanguage("English");
  EXPECT_EQ(heard.size(), 3u);  // the listener's object is gone, so is its subscription
}

}  // namespace
}  // namespace rp
