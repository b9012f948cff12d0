/*
 * Writes small JSON files to a temporary folder, reads them with Settings::ReadFile against one
 * shared list of known keys, and checks the outcome. A file with unknown keys still loads and
 * leaves warnings in the log, while a wrong type, bad syntax or an unreadable path gives no
 * Settings and fills the error string. The messages are compared in full, so a change of wording
 * shows up here.
 */
#include "engine/settings.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

// The type given here is checked while the file is read; a key that is not listed is dropped with
// a warning.
const std::vector<SettingKey> kKnown = {
    {"eventServiceUrl", SettingKey::Type::Text},
    {"flushSeconds", SettingKey::Type::Number},
    {"sendOnStop", SettingKey::Type::Flag},
    {"remoteConfig", SettingKey::Type::Object},
};

TEST(Settings, ReadsKnownKeysWithTheirTypesAndWarnsAboutTheRest) {
  test::TempDir dir("settings");
  const std::string file = (dir / "config.json").string();
  test::WriteText(file, R"({"eventServiceUrl": "https://events.test", "flushSeconds": 15, "sendOnStop": true,
                           "remoteConfig": {"ADS_INTERVAL": 30}, "evntServiceUrl": "typo", "a/b": 1})");
  test::LogCapture log;
  std::string error;
  std::optional<Settings> settings = Settings::ReadFile(file, kKnown, error);
  // An assertion rather than an expectation, because the lines below dereference the optional.
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->GetText("eventServiceUrl"), "https://events.test");
  EXPECT_EQ(settings->GetNumber("flushSeconds"), 15);
  EXPECT_TRUE(settings->GetFlag("sendOnStop"));
  // The object comes back as compact JSON, so the space after the colon in the file is gone.
  EXPECT_EQ(settings->GetObjectJson("remoteConfig"), R"({"ADS_INTERVAL":30})");
  EXPECT_TRUE(settings->Has("remoteConfig"));
  // A known key of another type acts like an absent one and gives an empty string.
  EXPECT_EQ(settings->GetObjectJson("eventServiceUrl"), "");
  // Absent keys, ignored keys and keys asked for with another type give the default.
  EXPECT_EQ(settings->GetText("evntServiceUrl", "none"), "none");
  EXPECT_FALSE(settings->Has("evntServiceUrl"));
  EXPECT_EQ(settings->GetNumber("eventServiceUrl", 4), 4);
  // Paths are JSON pointers, in which a slash inside a key is written ~1, so "a/b" becomes /a~1b.
  // The warnings come in key order, not in file order: "a/b" is last in the file but first here.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"warning: " + file + ": /a~1b: unknown setting, ignored",
                                                   "warning: " + file + ": /evntServiceUrl: unknown setting, ignored"}));
}

TEST(Settings, AMissingOrMalformedFileIsAnErrorNamingFileAndPath) {
  test::TempDir dir("settings");
  const std::string file = (dir / "config.json").string();
  struct Case {
    const char* text;  // null: no file at all
    std::string error;
  };
  // The syntax error is at column 21 because the text is 20 characters long: the brace, 17 for the
  // quoted key, the colon and a space. The parser runs out of input just after them.
  const Case cases[] = {
      {nullptr, file + ": no such file"},
      {"{\"eventServiceUrl\": ", file + ": line 1, column 21: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {"[\"eventServiceUrl\"]", file + ": expected an object of settings, found array"},
      {R"({"eventServiceUrl": 5})", file + ": /eventServiceUrl: expected text, found number"},
      {R"({"flushSeconds": "15"})", file + ": /flushSeconds: expected a number, found string"},
      {R"({"sendOnStop": 1})", file + ": /sendOnStop: expected true or false, found number"},
      {R"({"remoteConfig": [1]})", file + ": /remoteConfig: expected an object, found array"},
  };
  for (const Case& c : cases) {
    // Clears the file of the previous case, so that a null text really means no file. Removing a
    // file that does not exist is not an error, which covers the first round.
    std::filesystem::remove(file);
    if (c.text) test::WriteText(file, c.text);
    std::string error;
    EXPECT_FALSE(Settings::ReadFile(file, kKnown, error));
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  // The folder itself exists, so this must give its own message and not "no such file".
  EXPECT_FALSE(Settings::ReadFile(dir.path().string(), kKnown, error));
  EXPECT_EQ(error, dir.path().string() + ": is a folder, not a settings file");
}

}  // namespace
}  // namespace rp
