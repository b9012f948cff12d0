#pragma once
// ScreenHooks: what the screens reach in the parts of the game that sit above them (the
// story, the salon, the album, the bonus challenge, the notification popup). Each part sets
// its entries when the game starts; an entry left empty means that part is not in the
// game, and the screens do without it: its buttons stay hidden, the story is skipped
// straight to the makeover, the decoration percentage reads 0, the way out of a makeover
// goes home.
#include <functional>
#include <string>

namespace rp {

class Engine;

struct ScreenHooks {
  // The hooks of `engine`.
  static ScreenHooks& Of(Engine& engine);

  std::function<void(int _level)> loadStoryByLevel;  // the story of a level, then its makeover
  std::function<void()> openStoryList;               // the story list
  std::function<void(bool _active)> activeSalon;     // the salon behind the home screen
  std::function<void()> openDecor;                   // the salon decoration
  std::function<bool()> canUpgradeDecor;             // an upgrade the player can afford
  std::function<int()> curPercentDecor;              // the salon's decoration percentage
  std::function<void()> openAlbum;                   // the photo album
  std::function<void()> spawnAlbumItems;             // the album's items, made while loading
  std::function<void()> startBonusLevel;             // the bonus challenge, when one is due
  std::function<void(const std::string& _text)> showNoti;  // a short notification (else the popup)
  std::function<void()> loadingDone;                 // the loading bar is full (the ads start)
  // A level asked for when the game was started (--level N), played once loading is done
  // instead of the first launch's story or the home screen; true when it was.
  std::function<bool()> launchLevel;
};

}  // namespace rp
