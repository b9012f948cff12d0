/*
 * Covers the saved makeover progress: how it is created, loaded, repaired, changed and written
 * back to the preference store. The tests place a GameManager and seed the store before first
 * asking for SaveProgressMakeUp::Instance(), since that first request loads the records and sizes
 * fresh ones by the number of story levels. Later calls address records by level, counting from 1,
 * and the store's text is compared to prove that changes were saved. Corrupt text is followed
 * across two engines sharing one data directory.
 */
#include "core/save/save_progress_make_up.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "support/log_capture.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// Holds the JSON text of all level records.
constexpr const char* kData = "DATA_SAVE_PROGRESS";
// Its presence, not its value, tells that the stored records may be kept; the value written is 0.
constexpr const char* kVersion = "FIRST_BACK_VERSION";

// A scene game manager that knows `levels` story levels (their characters are not needed).
void PlaceGameManager(Engine& engine, int levels) {
  // Only the length of the list matters here, so the slots stay null. This has to run before the
  // first Instance() call, which makes one record per slot.
  auto* game = engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
  game->ListCharacter.resize(size_t(levels));
}

std::string FreshText(int levels) { return DataSaveProgress::NewRecords(levels).ToJson(); }

struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp replaces the X's in the buffer itself, so it needs a writable string. When it fails,
    // `path` stays empty, which the test asserts against.
    std::string t = (fs::temp_directory_path() / "rp_save_progress_XXXXXX").string();
    if (mkdtemp(t.data())) path = t;
  }
  ~TempDir() { fs::remove_all(path); }
};

TEST(SaveProgressMakeUp, FreshInstallMakesOneEmptyRecordPerLevelAndMarksTheVersion) {
  Engine engine;
  PlaceGameManager(engine, 2);
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(engine.prefs().GetString(kData), FreshText(2));
  EXPECT_TRUE(engine.prefs().HasKey(kVersion));
  // The fallback of -1 tells a stored 0 apart from a missing key.
  EXPECT_EQ(engine.prefs().GetInt(kVersion, -1), 0);
  EXPECT_EQ(save->dataProgress.dataSaveProgress.size(), 2u);
}

TEST(SaveProgressMakeUp, UpgradeFromAnOlderVersionWipesProgressOnceThenKeepsIt) {
  DataSaveProgress old = DataSaveProgress::NewRecords(3);
  old.dataSaveProgress[1].progress = 66;
  old.dataSaveProgress[1].cntDoneStep = 2;
  old.dataSaveProgress[1].idLip = 4;
  {
    Engine engine;
    PlaceGameManager(engine, 3);
    engine.prefs().SetString(kData, old.ToJson());  // written by a version without the mark
    SaveProgressMakeUp::Instance();
    EXPECT_EQ(engine.prefs().GetString(kData), FreshText(3));
    EXPECT_TRUE(engine.prefs().HasKey(kVersion));
  }
  // A second run with the same old records, but this time the mark is already set, so they are
  // loaded instead of wiped.
  Engine engine;
  PlaceGameManager(engine, 3);
  engine.prefs().SetString(kData, old.ToJson());
  engine.prefs().SetInt(kVersion, 0);
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  EXPECT_EQ(save->dataProgress, old);
  // Level 2 is the record at index 1, the one filled above.
  EXPECT_EQ(save->GetProgressMakeUp(2), 66);
  EXPECT_EQ(save->GetIdSaveProgress(2, TypeOfAction::Lip), 4);
}

TEST(SaveProgressMakeUp, CorruptTextIsKeptAsideNeverOverwrittenAndTheGameStartsAfresh) {
  TempDir dir;
  ASSERT_FALSE(dir.path.empty());
  EngineConfig cfg;
  cfg.dataDir = dir.path.string();
  // Cut off in the middle of a value, so no record can be read from it.
  const std::string first = "{\"dataSaveProgress\":[{\"replay\":tru";
  // Valid JSON with one field of the wrong type, so its single record survives with that field at
  // 0.
  const std::string second = R"({"dataSaveProgress": [{"progress": "half"}]})";
  {
    Engine engine(cfg);
    PlaceGameManager(engine, 2);
    engine.prefs().SetString(kData, first);
    engine.prefs().SetInt(kVersion, 0);
    // Capturing starts after the store is seeded, so the one line counted below comes from loading
    // the records.
    test::LogCapture log;
    SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
    EXPECT_EQ(save->dataProgress, DataSaveProgress::NewRecords(2));
    EXPECT_EQ(engine.prefs().GetString(kData), FreshText(2));
    EXPECT_EQ(engine.prefs().GetString("DATA_SAVE_PROGRESS_CORRUPT"), first);
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string line = log.lines()[0];
    // rfind with position 0 matches only at the start of the line, so this checks a prefix; the
    // parser's own wording after it is left open.
    EXPECT_EQ(line.rfind("error: " + engine.prefs().filePath() + ": \"DATA_SAVE_PROGRESS\": line 1", 0), 0u) << line;
    EXPECT_NE(line.find("kept aside as \"DATA_SAVE_PROGRESS_CORRUPT\""), std::string::npos) << line;
    // Broken again later, by another run.
    engine.prefs().SetString(kData, second);
    // Flushes the second broken text so that the next engine finds it on disk.
    engine.prefs().Save();
  }
  Engine engine(cfg);  // reads the kept copy back from disk
  PlaceGameManager(engine, 2);
  test::LogCapture log;
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  // The earlier copy must not be replaced by a later failure, so the second one goes under a key
  // with a number added.
  EXPECT_EQ(engine.prefs().GetString("DATA_SAVE_PROGRESS_CORRUPT"), first);
  // A field of the wrong type: that field reads as its default, the rest of the records
  // stay, and the text as it was is kept aside before any save can replace it.
  EXPECT_EQ(engine.prefs().GetString("DATA_SAVE_PROGRESS_CORRUPT_2"), second);
  // The game has two levels, but the loaded list keeps its one record: loading does not pad it.
  ASSERT_EQ(save->dataProgress.dataSaveProgress.size(), 1u);
  EXPECT_EQ(save->dataProgress.dataSaveProgress[0].progress, 0);
  EXPECT_EQ(log.Count("\"DATA_SAVE_PROGRESS\": level 1: progress: expected a whole number; it reads as 0"), 1);
  EXPECT_EQ(log.Count("the text as it was is kept as \"DATA_SAVE_PROGRESS_CORRUPT_2\""), 1);
}

TEST(SaveProgressMakeUp, CheckLevelPlayIsNewDecidesBetweenScratchAndResume) {
  struct Case {
    const char* name;
    int records;
    int level;
    int progress;  // of that level's record, when it has one
    bool isNew;
    int progressAfter;
    size_t recordsAfter;
  };
  // Columns follow the struct above. Only the half-done level resumes; 0 and 100 both count as
  // new, and 100 is set back to 0. In the last row level 12 has no record, so the list of 10 grows
  // to 12.
  const std::vector<Case> cases = {
      {"no records", 0, 1, 0, true, 0, 1},
      {"not started", 3, 2, 0, true, 0, 3},
      {"half done resumes", 3, 2, 50, false, 50, 3},
      {"completed starts over", 3, 2, 100, true, 0, 3},
      {"past the records", 10, 12, 0, true, 0, 12},
  };
  for (const Case& c : cases) {
    Engine engine;
    PlaceGameManager(engine, c.records);
    SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
    // Null when the level has no record yet, as in the first and last rows, where there is nothing
    // to prepare.
    if (DataIdSaveMakeUp* r = save->GetDataSaveMakeUpByLevel(c.level)) {
      r->progress = c.progress;
      r->cntDoneStep = c.progress / 25;
      r->replay = c.progress == 100;
    }
    EXPECT_EQ(save->CheckLevelPlayIsNew(c.level), c.isNew) << c.name;
    EXPECT_EQ(save->GetProgressMakeUp(c.level), c.progressAfter) << c.name;
    EXPECT_EQ(save->dataProgress.dataSaveProgress.size(), c.recordsAfter) << c.name;
    ASSERT_NE(save->GetDataSaveMakeUpByLevel(c.level), nullptr) << c.name;
  }
}

TEST(SaveProgressMakeUp, ACompletedLevelPlayedAgainStartsAtItsFirstStepAndStaysReplayable) {
  Engine engine;
  PlaceGameManager(engine, 1);
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  // The reference points into the record list. It stays valid because level 1 already has its
  // record, so nothing is appended that could move the list.
  DataIdSaveMakeUp& r = *save->GetDataSaveMakeUpByLevel(1);
  r.progress = 100;
  r.cntDoneStep = 3;
  r.replay = true;
  EXPECT_TRUE(save->CheckLevelPlayIsNew(1));
  EXPECT_EQ(r.cntDoneStep, 0);
  EXPECT_TRUE(save->CheckLevelIsReplay(1));
}

TEST(SaveProgressMakeUp, LevelsPastTheRecordsGetAppendedRecordsThatAreSaved) {
  Engine engine;
  PlaceGameManager(engine, 10);
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  // Looking a level up does not create its record; the CheckLevelPlayIsNew call below does, and it
  // fills the gap at level 11 too.
  EXPECT_EQ(save->GetDataSaveMakeUpByLevel(11), nullptr);
  EXPECT_TRUE(save->CheckLevelPlayIsNew(12));
  EXPECT_NE(save->GetDataSaveMakeUpByLevel(11), nullptr);
  EXPECT_NE(save->GetDataSaveMakeUpByLevel(12), nullptr);
  EXPECT_EQ(engine.prefs().GetString(kData), FreshText(12));
}

TEST(SaveProgressMakeUp, PicksOfSavedPickKindsAreStoredUnderTheirOwnNames) {
  const std::vector<std::pair<TypeOfAction, const char*>> fields = {
      {TypeOfAction::BrushEyeShadow, "idEyeShadow"}, {TypeOfAction::BrushEyeLiner, "idEyeLiner"},
      {TypeOfAction::BrushEyebrow, "idEyebrow"},     {TypeOfAction::Mascara, "idMascara"},
      {TypeOfAction::Len, "idLen"},                  {TypeOfAction::FaceBlush, "idFaceblush"},
      {TypeOfAction::Lip, "idLip"},                  {TypeOfAction::Hair, "idHair"},
      {TypeOfAction::Shirt, "idShirt"},              {TypeOfAction::HeadAccessory, "idHeadAccessory"},
      {TypeOfAction::Earring, "idEarring"},          {TypeOfAction::Necklace, "idNecklace"},
      {TypeOfAction::EyeLash, "idEyeLash"},
  };
  for (const auto& [kind, name] : fields) {
    Engine engine;
    PlaceGameManager(engine, 2);
    SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
    // Fresh records hold only zeros and false, so a 7 in the stored text can come from nothing but
    // this pick.
    save->SaveIdChooseOption(2, kind, 7);
    EXPECT_EQ(save->GetIdSaveProgress(2, kind), 7) << name;
    EXPECT_EQ(save->GetIdSaveProgress(1, kind), 0) << name;
    const std::string text = engine.prefs().GetString(kData);
    EXPECT_NE(text.find(std::string("\"") + name + "\":7"), std::string::npos) << name;
    // The first and the last match are the same position, so ":7" occurs once in the whole text.
    EXPECT_EQ(text.find(":7"), text.rfind(":7")) << name << ": only one field changed";
  }
}

TEST(SaveProgressMakeUp, EyeMaskAndFaceDecorPicksAreNotStored) {
  Engine engine;
  PlaceGameManager(engine, 1);
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  // These kinds have no field in the record, so saving one leaves the stored text unchanged and
  // reading one gives 0.
  for (TypeOfAction kind : {TypeOfAction::EyeMask, TypeOfAction::FaceDecor, TypeOfAction::StickAcne}) {
    save->SaveIdChooseOption(1, kind, 5);
    EXPECT_EQ(save->GetIdSaveProgress(1, kind), 0) << ToString(kind);
  }
  EXPECT_EQ(engine.prefs().GetString(kData), FreshText(1));
  EXPECT_EQ(save->GetIdSaveProgress(9, TypeOfAction::Lip), 0);  // no record for the level
}

TEST(SaveProgressMakeUp, RestartKeepsTheReplayMarkAndThePicks) {
  Engine engine;
  PlaceGameManager(engine, 1);
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  DataIdSaveMakeUp& r = *save->GetDataSaveMakeUpByLevel(1);
  // Replay mark set, two steps done, progress 50, then picks 1 to 13, all nonzero so that any pick
  // cleared by the restart would be noticed.
  r = {true, 2, 50, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  DataIdSaveMakeUp expected = r;
  expected.cntDoneStep = 0;
  expected.progress = 0;
  save->ResetProgressMakeUp(1);
  EXPECT_EQ(r, expected);
  // Reads the store back to show that the restart was saved as well as applied in memory.
  auto stored = DataSaveProgress::Parse(engine.prefs().GetString(kData));
  ASSERT_TRUE(std::holds_alternative<DataSaveProgress>(stored));
  EXPECT_EQ(std::get<DataSaveProgress>(stored).dataSaveProgress[0], expected);
  save->ResetProgressMakeUp(5);  // no record: nothing to restart, no crash
  EXPECT_FALSE(save->CheckLevelIsReplay(5));
}

}  // namespace
}  // namespace rp
