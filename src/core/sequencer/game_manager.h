#pragma once
// GameManager: owns the level characters (entry i of ListCharacter is story level i + 1)
// and the bonus dolls, the character on screen, and the stored counters that decide when a
// bonus challenge is due.
#include <memory>
#include <vector>

#include "common/singleton_dont_destroy.h"

namespace rp {

class SO_Sound;
class Template;

class GameManager : public SingletonDontDestroy<GameManager> {
 public:
  static constexpr const char* kTypeName = "GameManager";
  static constexpr const char* kKeyFirstPlay = "FIRST_PLAY_GAME";
  static constexpr const char* kKeyCntPlayDone = "CNT_DONE_PLAY_STORY";
  static constexpr const char* kKeyNumberCheckPoint = "NUMBER_CHECK_POINT";
  static constexpr const char* kKeyLevelBonus = "LEVEL_BONUS";

  std::shared_ptr<SO_Sound> dataSound;                         // the sound table
  std::vector<std::shared_ptr<Template>> ListCharacter;        // one per story level
  std::vector<std::shared_ptr<Template>> ListCharacterBonus;   // one per bonus challenge
  Ref<GameObject> curCharacter;                                // the character on screen

  // Destroys the current character and creates the one of story level `_level` at its
  // template's own position with no rotation. A level without a character is logged and
  // leaves no character on screen.
  void LoadCharaterByLevel(int _level);
  // Destroys the character on screen, if any.
  void DestroyCharacter();
  // The character on screen, or null.
  GameObject* GetCurCharacter() const { return curCharacter.get(); }
  // The number of story levels.
  int NUMBER_CHARATER() const { return int(ListCharacter.size()); }
  // True after every second completed makeover while bonus dolls remain.
  bool CheckIsTurnBonusLevel() const;
  // Whether the bonus level's turn comes once `playsDone` makeovers are done.
  bool IsTurnBonusLevelAfter(int playsDone) const;
  // The doll of the next bonus challenge, or null when they are used up.
  std::shared_ptr<Template> GetCharcterBonus() const;

  // True until the first makeover after installation is over ("FIRST_PLAY_GAME" absent).
  bool FIRST_PLAY() const;
  // SetFIRST_PLAY(false) records that the first makeover is over (writes the key, flushes);
  // SetFIRST_PLAY(true) makes the next launch a first launch again (deletes the key).
  void SetFIRST_PLAY(bool firstPlay);
  // Completed makeovers ("CNT_DONE_PLAY_STORY", default 0).
  int CNT_PLAY_DONE() const;
  void SetCNT_PLAY_DONE(int value);
  // Running analytics checkpoint ("NUMBER_CHECK_POINT", default 1); never reset.
  int NUMBER_CHECK_POINT() const;
  void SetNUMBER_CHECK_POINT(int value);
  // Index of the next bonus challenge ("LEVEL_BONUS", default 0).
  int LEVEL_BONUS() const;
  void SetLEVEL_BONUS(int value);

 private:
  // Writes an int and flushes the store at once.
  void WriteNow(const char* key, int value);
};

}  // namespace rp
