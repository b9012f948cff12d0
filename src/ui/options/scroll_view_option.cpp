/*
 * Fills the content with pooled tiles and gives each a tap handler chosen by the list's kind; the
 * handlers report picks over the Rx channels and write first picks to the saved progress. Loading
 * spawns the tiles, lays them out and then allows taps; either choose button blocks taps and
 * lowers the raised tile. Raise sets curOption and curData together, and the choose button
 * publishes curData. idOptionPick carries a first pick over into the final list, where that tile
 * starts raised.
 */
#include "ui/options/scroll_view_option.h"

#include <algorithm>

#include "common/smart_pool.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/save_progress_make_up.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/options/option.h"

namespace rp {

void ScrollViewOption::Awake() {
  RxChannels& rx = RxManager::Channels(engine());
  rx.ClickButtonChoose.Subscribe(*this, [this](bool) {
    // Taps are blocked before the pick goes out, so no later tap can replace curData while the
    // panel slides away.
    SetInteractable(false);
    RxManager::Channels(engine()).ChooseOption.Publish(curData);
    LowerCurrent();
  });
  rx.ClickButtonChooseFinal.Subscribe(*this, [this](bool) {
    SetInteractable(false);
    LowerCurrent();
  });
}

// Loading a list doesn't reset the index, so a first pick survives from LoadOption to
// LoadOptionFinal; switching the object off ends it.
void ScrollViewOption::OnDisable() { idOptionPick = -1; }

void ScrollViewOption::LoadOption(const std::shared_ptr<SO_Option>& _data) {
  if (!_data || _data->GetLength() == 0) return;
  curOption = nullptr;
  const TypeOfAction kind = _data->typeOption;
  Ref<ScrollViewOption> self(this);
  for (int i = 0; i < _data->GetLength(); ++i) {
    Option* item = SpawnItem(*_data, i);
    if (!item) break;
    // Copied after SpawnItem because that call stamps the index and kind into the list's entry; an
    // earlier copy would miss them.
    const DataPick pick = _data->_data[size_t(i)];
    Ref<Option> tile(item);
    // Stays empty for a kind that none of the branches handles; Option::OnClick then does nothing.
    std::function<void()> onclick;
    if (IsAccessoryKind(kind)) {
      // Worn at once; the done button ends the action.
      onclick = [self, tile, pick, kind, i] {
        if (!self || !tile) return;
        self->Raise(*tile, pick);
        RxChannels& rx = RxManager::Channels(self->engine());
        rx.ChooseOptionFinal.Publish(pick);
        rx.ShowButtonChooseFinal.Publish(true);
        self->SavePick(kind, i);
      };
    } else if (IsColorKind(kind)) {
      // Marked until the choose button confirms it; the last tap before that counts.
      onclick = [self, tile, pick, kind, i] {
        if (!self || !tile) return;
        self->idOptionPick = i;
        self->Raise(*tile, pick);
        RxManager::Channels(self->engine()).ShowButtonChoose.Publish(true);
        self->SavePick(kind, i);
      };
    } else if (IsDirectPickKind(kind)) {
      onclick = [self, pick, kind, i] {
        if (!self) return;
        // No tile is raised here and curData is untouched. The index is stored before publishing,
        // so code reacting to ChooseOption can already read it.
        self->idOptionPick = i;
        RxManager::Channels(self->engine()).ChooseOption.Publish(pick);
        self->SavePick(kind, i);
      };
    }
    item->SetData(pick, std::move(onclick), _data->size);
  }
  LayOut();
  SetInteractable(true);
}

void ScrollViewOption::LoadOptionFinal(const std::shared_ptr<SO_Option>& _data) {
  if (!_data || _data->GetLength() == 0) return;
  // The tile raised for the first pick went back to the pool with the first list.
  curOption = nullptr;
  Ref<ScrollViewOption> self(this);
  for (int i = 0; i < _data->GetLength(); ++i) {
    Option* item = SpawnItem(*_data, i);
    if (!item) break;
    const DataPick pick = _data->_data[size_t(i)];
    Ref<Option> tile(item);
    // Shown on the face at once, never saved: a resumed level wears the first pick.
    item->SetData(pick,
                  [self, tile, pick] {
                    if (!self || !tile) return;
                    self->Raise(*tile, pick);
                    RxChannels& rx = RxManager::Channels(self->engine());
                    rx.ChooseOptionFinal.Publish(pick);
                    rx.ShowButtonChooseFinal.Publish(true);
                  },
                  _data->size);
    // With a first pick of index 2, the third tile comes up raised and curData holds its pick;
    // with -1 nothing matches and the list opens flat.
    if (i == idOptionPick) Raise(*item, pick);
  }
  LayOut();
  SetInteractable(true);
}

void ScrollViewOption::HideOption() {
  // An empty list needs no pool (and must not make one while the scene is torn down).
  if (!content || content->transform().childCount() == 0) return;
  SmartPool* pool = SmartPool::Instance();
  if (!pool) return;
  // Despawning re-parents, so walk a copy of the children.
  const std::vector<Transform*> children = content->transform().children();
  for (Transform* child : children) pool->Despawn(&child->gameObject());
}

std::vector<Option*> ScrollViewOption::Items() const {
  std::vector<Option*> out;
  if (!content) return out;
  for (Transform* child : content->transform().children())
    if (auto* item = child->gameObject().GetComponent<Option>()) out.push_back(item);
  return out;
}

Option* ScrollViewOption::SpawnItem(SO_Option& list, int index) {
  if (!option || !content) {
    Log().error("{}: the option list needs a tile template (option) and a content object; no picks shown",
                gameObject().name());
    return nullptr;
  }
  SmartPool* pool = SmartPool::Instance();
  GameObject* go = pool ? pool->Spawn(option, Vec3{}, Quat::Identity()) : nullptr;
  if (!go) return nullptr;
  go->transform().SetParent(&content->transform(), false);
  go->transform().SetLocalScale({1, 1, 1});
  auto* item = go->GetComponent<Option>();
  if (!item) {
    Log().error("{}: the tile template has no Option component; no picks shown", option->source());
    // Returned to the pool, or an object without an Option would remain among the content's
    // children.
    pool->Despawn(go);
    return nullptr;
  }
  list._data[size_t(index)].SetData(index, list.typeOption);
  return item;
}

void ScrollViewOption::LayOut() {
  if (!content) return;
  const std::vector<Option*> items = Items();
  if (items.empty()) return;
  // Three tiles 200 wide take 2*40 + 24*2 + 600 = 728. In a view 1000 wide the content becomes
  // 1000 and the first tile's left edge lies at 136 + 40 = 176; the next follows at 400.
  float total = 2 * padding + spacing * float(items.size() - 1);
  for (Option* item : items) total += item->rect->rect().w;
  // A short list sits in the middle of the view; a long one starts at its left edge.
  const float width = std::max(total, content->parentRect().w);
  content->SetSizeWithCurrentAnchors(RectAxis::Horizontal, width);
  content->SetAnchoredPosition({0, content->anchoredPosition().y});
  float x = (width - total) / 2 + padding;
  for (Option* item : items) {
    RectTransform& rt = *item->rect;
    const float w = rt.rect().w;
    // Anchored to the content's left edge, x counts from there. An anchored position places the
    // pivot, so its share of the width is added: a left edge of 176, width 200 and pivot 0.5 give
    // 276.
    rt.SetAnchors({0, 0.5f}, {0, 0.5f});
    rt.SetAnchoredPosition({x + w * rt.pivot().x, 0});
    x += w + spacing;
  }
}

// The old tile is lowered first. When the raised tile is tapped again, the rise that follows
// cancels that lowering and shows the mark again; the reverse order would leave it down.
void ScrollViewOption::Raise(Option& item, const DataPick& pick) {
  LowerCurrent();
  item.MoveUp();
  curOption = &item;
  curData = pick;
}

void ScrollViewOption::LowerCurrent() {
  if (Option* cur = curOption.get()) cur->MoveDefault();
}

void ScrollViewOption::SetInteractable(bool on) {
  if (canvasGroup) canvasGroup->interactable = on;
}

void ScrollViewOption::SavePick(TypeOfAction kind, int index) {
  if (SaveProgressMakeUp* save = SaveProgressMakeUp::Instance())
    save->SaveIdChooseOption(GameFlowHooks::Of(engine()).story().GetLevelStory(), kind, index);
}

}  // namespace rp
