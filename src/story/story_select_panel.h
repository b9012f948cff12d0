#pragma once
// StorySelectPanel: the story list. It holds one item per story level (from the list
// asset, level i + 1 for entry i) stacked in a scrolling view, slides in from the right
// edge when opened and out again with its back button. Selecting a level plays it under
// the loading transition: a level to start from scratch gets its story again and restarts
// at 0 %, a level left part-way resumes at once without its story.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class Button;
class CanvasGroup;
class Engine;
class GameObject;
class RectTransform;
class SO_StorySelectItem;
class Template;

class StorySelectPanel : public Component {
 public:
  // Seconds of the slide in or out.
  static constexpr float kSlideDuration = 0.5f;

  Ref<RectTransform> content;                          // the items' parent, inside the scroll view
  std::shared_ptr<SO_StorySelectItem> _dataSelectItem; // one entry per story level
  Ref<RectTransform> scrollView;
  Ref<Button> buttonBack;
  Ref<CanvasGroup> group;                              // the panel's interactivity
  std::shared_ptr<Template> itemPrefab;                // a StorySelectItem
  float spacing = 40;                                  // canvas units around and between items

  // Plays level `_level` as the list does, whether or not the list is on screen: under the
  // loading transition the list and the home screen go, and the level's story (from
  // scratch) or its character (resumed) comes up.
  static void PlayLevel(Engine& engine, int _level);

  // What selecting an item does.
  void SelectLevel(int _level);
  // The back button: slides out, then the panel goes.
  void Back();

  void Awake() override;
  void OnEnable() override;

 private:
  void SpawnItems();
  void SlideTo(float x, std::function<void()> done);
  void SetInteractable(bool on);
  float OffScreenX() const;
};

}  // namespace rp
