#pragma once
// SaveProgressMakeUp: keeps one record per story level (finished steps, percentage, replay
// mark, saved picks) as one JSON text under "DATA_SAVE_PROGRESS", so a makeover left
// half-way resumes at its first unfinished step with the same picks worn. Records always
// exist once the manager has started: a stored text that cannot be read is kept aside under
// "DATA_SAVE_PROGRESS_CORRUPT" (then "..._CORRUPT_2", ...) and the game starts afresh.
#include <string>

#include "core/data/type_of_action.h"
#include "core/save/data_save_progress.h"
#include "common/singleton_dont_destroy.h"

namespace rp {

class SaveProgressMakeUp : public SingletonDontDestroy<SaveProgressMakeUp> {
 public:
  static constexpr const char* kTypeName = "SaveProgressMakeUp";
  static constexpr const char* kKeyData = "DATA_SAVE_PROGRESS";
  static constexpr const char* kKeyVersion = "FIRST_BACK_VERSION";
  static constexpr const char* kKeyCorrupt = "DATA_SAVE_PROGRESS_CORRUPT";

  // The records in memory.
  DataSaveProgress dataProgress;

  // Loads the records (or makes new ones), then wipes them once for this version.
  void Awake() override;

  // The level's record, or null when there is none (level below 1 or past the records).
  DataIdSaveMakeUp* GetDataSaveMakeUpByLevel(int _level);
  const DataIdSaveMakeUp* GetDataSaveMakeUpByLevel(int _level) const;
  // The stored pick of a saved-pick kind; 0 without a record or for a kind with no field.
  int GetIdSaveProgress(int _level, TypeOfAction _kind) const;
  // Stores a first pick (only saved-pick kinds have a field), then saves.
  void SaveIdChooseOption(int _level, TypeOfAction _kind, int _id);
  // Stores the finished steps and the share of the script they make (`_progressMakeUp`,
  // 0..1, as the sequencer counts it) as a percentage; 100 marks the level replayable. Saves.
  void UpdateCountStep(int _level, int _curStep, float _progressMakeUp);
  // True when playing this level starts from scratch (story first), false when it resumes.
  // A completed level goes back to 0 % (and 0 finished steps) in memory; a level past the
  // records gets empty records appended up to it.
  bool CheckLevelPlayIsNew(int _level);
  // The record's replay mark; false without a record.
  bool CheckLevelIsReplay(int _level) const;
  // The record's percentage; 0 without a record.
  int GetProgressMakeUp(int _level) const;
  // Restarts a level: 0 finished steps and 0 %, replay mark and picks kept. Saves.
  void ResetProgressMakeUp(int _level);
  // Writes the records' text to the store (flushed by the next flush anywhere).
  void Save();

 private:
  // Fresh records, one per story level, saved.
  void NewRecords();
  // Parses the stored text; on failure keeps it aside, logs and starts with fresh records.
  void Load(const std::string& text);
  // The first free key for a kept-aside text.
  std::string FreeCorruptKey() const;
};

}  // namespace rp
