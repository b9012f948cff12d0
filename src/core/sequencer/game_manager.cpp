/*
 * Puts one level character at a time on screen and keeps the play counters in the preferences
 * store. The counter setters go through WriteNow, which flushes at once. Whether a bonus is due is
 * worked out from two of those counters and the length of the bonus list, so nothing about it is
 * cached here.
 */
#include "core/sequencer/game_manager.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/template.h"

namespace rp {

void GameManager::LoadCharaterByLevel(int _level) {
  // The old character goes before the level is checked, so a refused level shows nobody instead of
  // the previous level's character.
  DestroyCharacter();
  if (_level < 1 || _level > NUMBER_CHARATER()) {
    Log().error("GameManager: no character for level {}; the game has {} story levels", _level, NUMBER_CHARATER());
    return;
  }
  const std::shared_ptr<Template>& tmpl = ListCharacter[size_t(_level) - 1];
  if (!tmpl) {
    Log().error("GameManager: ListCharacter/{}: the character of level {} did not load", _level - 1, _level);
    return;
  }
  curCharacter = Instantiate(engine(), *tmpl, tmpl->position(), Vec3{0, 0, 0});
}

void GameManager::DestroyCharacter() {
  if (GameObject* character = curCharacter.get()) engine().scene().Destroy(character);
  curCharacter = nullptr;
}

bool GameManager::CheckIsTurnBonusLevel() const { return IsTurnBonusLevelAfter(CNT_PLAY_DONE()); }

bool GameManager::IsTurnBonusLevelAfter(int playsDone) const {
  // Zero is excluded by hand because 0 % 2 is 0 too. With two dolls and LEVEL_BONUS 1, 4 plays
  // give true and 3 give false; at LEVEL_BONUS 2 the answer stays false.
  return playsDone != 0 && playsDone % 2 == 0 && LEVEL_BONUS() < int(ListCharacterBonus.size());
}

std::shared_ptr<Template> GameManager::GetCharcterBonus() const {
  const int index = LEVEL_BONUS();
  if (index < 0 || index >= int(ListCharacterBonus.size())) return nullptr;
  return ListCharacterBonus[size_t(index)];
}

// Only the presence of the key counts; its value is not read.
bool GameManager::FIRST_PLAY() const { return !engine().prefs().HasKey(kKeyFirstPlay); }

void GameManager::SetFIRST_PLAY(bool firstPlay) {
  if (firstPlay) {
    engine().prefs().DeleteKey(kKeyFirstPlay);
    return;
  }
  WriteNow(kKeyFirstPlay, 1);
}

int GameManager::CNT_PLAY_DONE() const { return engine().prefs().GetInt(kKeyCntPlayDone, 0); }
void GameManager::SetCNT_PLAY_DONE(int value) { WriteNow(kKeyCntPlayDone, value); }

int GameManager::NUMBER_CHECK_POINT() const { return engine().prefs().GetInt(kKeyNumberCheckPoint, 1); }
void GameManager::SetNUMBER_CHECK_POINT(int value) { WriteNow(kKeyNumberCheckPoint, value); }

int GameManager::LEVEL_BONUS() const { return engine().prefs().GetInt(kKeyLevelBonus, 0); }
void GameManager::SetLEVEL_BONUS(int value) { WriteNow(kKeyLevelBonus, value); }

void GameManager::WriteNow(const char* key, int value) {
  Prefs& prefs = engine().prefs();
  prefs.SetInt(key, value);
  prefs.Save();
}

}  // namespace rp
