/*
 * Builds the list of levels, slides it in and out, and starts the level that is chosen. Awake
 * creates the items; OnEnable places the panel past the right edge and slides it to x = 0, with
 * input off until it arrives. Selecting an item leads to PlayLevel, which does its work inside the
 * loading transition and uses the saved progress to pick between a fresh story and resuming.
 */
#include "story/story_select_panel.h"

#include <string>

#include "core/data/so_story_select_item.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/save_progress_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "story/story_manager.h"
#include "story/story_select_item.h"
#include "ui/screens/level_start.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void StorySelectPanel::Awake() {
  if (Button* back = buttonBack.get()) back->onClick.AddListener(*this, [this] { Back(); });
  SpawnItems();
}

void StorySelectPanel::SpawnItems() {
  RectTransform* parent = content.get();
  if (!_dataSelectItem || !itemPrefab || !parent) {
    Log().error("story list \"{}\": it needs its list (_dataSelectItem), its item template (itemPrefab) and its content; "
                "no level can be chosen from it",
                gameObject().name());
    return;
  }
  // y runs downwards as items are placed. With spacing 40 and items 200 high, three items go at
  // -40, -280 and -520, and y ends at -760, so the content becomes 760 high.
  float y = -spacing;
  for (size_t i = 0; i < _dataSelectItem->_data.size(); ++i) {
    GameObject* made = Instantiate(engine(), *itemPrefab, &parent->transform());
    StorySelectItem* item = made ? made->GetComponent<StorySelectItem>() : nullptr;
    if (!item) {
      Log().error("story list \"{}\": the item template has no StorySelectItem; level {} is left out", gameObject().name(), i + 1);
      if (made) engine().scene().Destroy(made);
      // The level comes from the index, so later entries keep their numbers; y is unchanged, so no
      // gap is left.
      continue;
    }
    const int level = int(i) + 1;
    item->SetData(_dataSelectItem->_data[i], level);
    Ref<StorySelectPanel> self(this);
    item->_selectItem = [self, level] {
      if (self) self->SelectLevel(level);
    };
    RectTransform& rect = RectTransform::Of(*made);
    rect.SetAnchoredPosition({0, y});
    y -= rect.rect().h + spacing;
  }
  parent->SetSizeWithCurrentAnchors(RectAxis::Vertical, -y);
}

float StorySelectPanel::OffScreenX() const {
  const RectTransform& rect = RectTransform::Of(gameObject());
  return rect.parentRect().w;
}

void StorySelectPanel::SetInteractable(bool on) {
  if (CanvasGroup* g = group.get()) g->interactable = on;
}

void StorySelectPanel::SlideTo(float x, std::function<void()> done) {
  RectTransform* rect = &RectTransform::Of(gameObject());
  // Ends a slide still running, so pressing back during the slide in does not leave two tweens
  // setting the same position.
  engine().tweens().Kill(rect);
  const Vec2 target{x, rect->anchoredPosition().y};
  engine()
      .tweens()
      .Value<Vec2>(rect, [rect] { return rect->anchoredPosition(); }, [rect](Vec2 p) { rect->SetAnchoredPosition(p); },
                   target, kSlideDuration, &rect->lifeToken())
      .OnComplete(std::move(done));
}

void StorySelectPanel::OnEnable() {
  SetInteractable(false);
  RectTransform& rect = RectTransform::Of(gameObject());
  rect.SetAnchoredPosition({OffScreenX(), rect.anchoredPosition().y});
  Ref<StorySelectPanel> self(this);
  SlideTo(0, [self] {
    if (self) self->SetInteractable(true);
  });
}

void StorySelectPanel::Back() {
  SetInteractable(false);
  Ref<StorySelectPanel> self(this);
  SlideTo(OffScreenX(), [self] {
    if (self) self->gameObject().SetActive(false);
  });
}

void StorySelectPanel::SelectLevel(int _level) {
  // Stops a second tap from starting another level while the transition runs; the next OnEnable
  // turns input back on.
  SetInteractable(false);
  PlayLevel(engine(), _level);
}

void StorySelectPanel::PlayLevel(Engine& engine, int _level) {
  UIManager* ui = UIManager::Existing();
  if (!ui) {
    Log().error("story list: the game has no screens to play level {} in", _level);
    return;
  }
  ui->ActiveTransitionByLoad([&engine, _level] {
    // Looked up again because this may run later, when the manager found above could be gone.
    if (UIManager* screens = UIManager::Existing()) {
      screens->ActiveStorySelectPanel(false);
      screens->ActiveHomePanel(false);
      screens->ActiveCoinPanel(false);
    }
    if (const auto& salon = ScreenHooks::Of(engine).activeSalon) salon(false);
    GameFlowHooks::Of(engine).story().SetLevelStory(_level);
    SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
    // With no save the level counts as new and gets its story.
    if (!save || save->CheckLevelPlayIsNew(_level)) {
      if (StoryManager* story = StoryManager::Instance()) story->LoadStoryByLevel(_level);
      if (save) save->ResetProgressMakeUp(_level);
    } else {
      ResumeLevel(engine, _level);
    }
    LogLevelStart(engine, _level);
  });
}

}  // namespace rp
