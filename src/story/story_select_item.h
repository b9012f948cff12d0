#pragma once
// StorySelectItem: one level of the story list: its picture, "Level N", the intro line, the
// character's name and the level's progress (a done mark at 100 %, otherwise the
// percentage). Every level is open to play; tapping the item or its play button selects
// it. The texts follow the language; the progress is read again whenever the item is
// shown.
#include <functional>

#include "core/data/so_story_select_item.h"
#include "engine/ref.h"
#include "ui/screens/button_base.h"

namespace rp {

class Button;
class CanvasGroup;
class GameObject;
class Text;
class UiImage;

class StorySelectItem : public ButtonBase {
 public:
  Ref<UiImage> frameStory;
  Ref<Text> textLevel;
  Ref<Text> intro;
  Ref<Text> nameCharacter;
  Ref<Text> progress;
  Ref<UiImage> iconUndone;
  Ref<UiImage> iconDone;
  Ref<Button> buttonRef;          // a second button that also selects
  Ref<CanvasGroup> group;
  Ref<GameObject> _lock;          // the lock overlay (never shown: every level is open)
  Ref<UiImage> progressParent;
  std::function<void()> _selectItem;
  int _idLevel = -1;              // the item's level; -1 until set
  DataStorySelectItem data;

  // Shows level `_level` with its list entry.
  void SetData(const DataStorySelectItem& _data, int _level);
  void OnClick() override;

  void Awake() override;
  void OnEnable() override;

 private:
  void ShowTexts();
  void ShowProgress();
  void ShowUnlocked();
};

}  // namespace rp
