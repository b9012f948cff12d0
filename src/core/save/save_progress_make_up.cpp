#include "core/save/save_progress_make_up.h"

#include "core/sequencer/game_manager.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace rp {

void SaveProgressMakeUp::Awake() {
  Prefs& prefs = engine().prefs();
  if (!prefs.HasKey(kKeyData))
    NewRecords();
  else
    Load(prefs.GetString(kKeyData));
  // An install that upgrades into this version starts its level progress over, once.
  if (!prefs.HasKey(kKeyVersion)) {
    NewRecords();
    prefs.SetInt(kKeyVersion, 0);
    prefs.Save();
  }
}

void SaveProgressMakeUp::NewRecords() {
  GameManager* game = GameManager::Instance();
  dataProgress = DataSaveProgress::NewRecords(game ? game->NUMBER_CHARATER() : 0);
  Save();
}

void SaveProgressMakeUp::Load(const std::string& text) {
  std::vector<std::string> warnings;
  auto parsed = DataSaveProgress::Parse(text, &warnings);
  Prefs& prefs = engine().prefs();
  const std::string file = prefs.filePath().empty() ? std::string("preferences") : prefs.filePath();
  if (auto* records = std::get_if<DataSaveProgress>(&parsed)) {
    dataProgress = std::move(*records);
    if (warnings.empty()) return;
    // The text as it was is kept too, so the values read as defaults are not lost when the
    // next save writes the records back.
    const std::string keptAs = FreeCorruptKey();
    prefs.SetString(keptAs, text);
    for (const std::string& w : warnings) Log().warn("{}: \"{}\": {}", file, kKeyData, w);
    Log().warn("{}: \"{}\": the text as it was is kept as \"{}\"", file, kKeyData, keptAs);
    prefs.Save();
    return;
  }
  const std::string keptAs = FreeCorruptKey();
  prefs.SetString(keptAs, text);
  Log().error("{}: \"{}\": {}; the saved level progress was kept aside as \"{}\" and every level starts afresh", file,
              kKeyData, std::get<std::string>(parsed), keptAs);
  NewRecords();
  // The kept copy must reach the disk even if the game stops before the next flush.
  prefs.Save();
}

std::string SaveProgressMakeUp::FreeCorruptKey() const {
  const Prefs& prefs = engine().prefs();
  std::string key = kKeyCorrupt;
  for (int n = 2; prefs.HasKey(key); ++n) key = std::string(kKeyCorrupt) + "_" + std::to_string(n);
  return key;
}

void SaveProgressMakeUp::Save() { engine().prefs().SetString(kKeyData, dataProgress.ToJson()); }

DataIdSaveMakeUp* SaveProgressMakeUp::GetDataSaveMakeUpByLevel(int _level) {
  if (_level < 1 || size_t(_level) > dataProgress.dataSaveProgress.size()) return nullptr;
  return &dataProgress.dataSaveProgress[size_t(_level) - 1];
}

const DataIdSaveMakeUp* SaveProgressMakeUp::GetDataSaveMakeUpByLevel(int _level) const {
  return const_cast<SaveProgressMakeUp*>(this)->GetDataSaveMakeUpByLevel(_level);
}

int SaveProgressMakeUp::GetIdSaveProgress(int _level, TypeOfAction _kind) const {
  const DataIdSaveMakeUp* record = GetDataSaveMakeUpByLevel(_level);
  const int* field = record ? record->PickField(_kind) : nullptr;
  return field ? *field : 0;
}

void SaveProgressMakeUp::SaveIdChooseOption(int _level, TypeOfAction _kind, int _id) {
  if (DataIdSaveMakeUp* record = GetDataSaveMakeUpByLevel(_level))
    if (int* field = record->PickField(_kind)) *field = _id;
  Save();
}

void SaveProgressMakeUp::UpdateCountStep(int _level, int _curStep, float _progressMakeUp) {
  if (DataIdSaveMakeUp* record = GetDataSaveMakeUpByLevel(_level)) {
    record->cntDoneStep = _curStep;
    record->progress = int(_progressMakeUp * 100.0f);
    if (record->progress == 100) record->replay = true;
  }
  Save();
}

bool SaveProgressMakeUp::CheckLevelPlayIsNew(int _level) {
  if (_level < 1) {
    Log().error("saved level progress: there is no level {}; levels start at 1", _level);
    return true;
  }
  if (DataIdSaveMakeUp* record = GetDataSaveMakeUpByLevel(_level)) {
    if (record->progress == 100) {
      // Played again from scratch. The finished steps go too: a resume at "every step
      // done" would start past the end of the level's script.
      record->progress = 0;
      record->cntDoneStep = 0;
      return true;
    }
    return record->progress == 0;
  }
  // Records made when the game had fewer levels.
  dataProgress.dataSaveProgress.resize(size_t(_level));
  Save();
  return true;
}

bool SaveProgressMakeUp::CheckLevelIsReplay(int _level) const {
  const DataIdSaveMakeUp* record = GetDataSaveMakeUpByLevel(_level);
  return record && record->replay;
}

int SaveProgressMakeUp::GetProgressMakeUp(int _level) const {
  const DataIdSaveMakeUp* record = GetDataSaveMakeUpByLevel(_level);
  return record ? record->progress : 0;
}

void SaveProgressMakeUp::ResetProgressMakeUp(int _level) {
  if (DataIdSaveMakeUp* record = GetDataSaveMakeUpByLevel(_level)) {
    record->cntDoneStep = 0;
    record->progress = 0;
  }
  Save();
}

}  // namespace rp
