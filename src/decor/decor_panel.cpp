/*
 * Runs the salon screen: opens and closes it, fills the item buttons and sells upgrades. Awake
 * hides the controls and binds the buttons a frame later; from then on a press calls Purchase with
 * an index that selects both the entry of orderDecorItem and the button in ListItemsDecor.
 * Purchase pays, stores the level and moves the room before the new look is published. The
 * CanvasGroup acts as the lock that keeps input out while a purchase plays or the panel closes.
 */
#include "decor/decor_panel.h"

#include <string>

#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/user_data.h"
#include "decor/decor_manager.h"
#include "decor/item_decor.h"
#include "decor/move_bg_decor.h"
#include "decor/not_enough_popup.h"
#include "decor/so_data_decor.h"
#include "decor/so_order_decor_item.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui/screens/anim_ui.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void DecorPanel::Awake() {
  BGDecor = gameObject().GetComponentInChildren<MoveBGDecor>(true);
  animsUI.clear();
  for (AnimUI* anim : gameObject().GetComponentsInChildren<AnimUI>(true)) animsUI.emplace_back(anim);
  if (Button* back = btnBack.get()) back->onClick.AddListener(*this, [this] { DisableDecorPanel(); });
  Ref<DecorPanel> self(this);
  if (NotEnoughPopup* popup = notEnoughPopup.get())
    popup->donePopup = [self] {
      if (self) self->CheckCanBuyAllItems();
    };
  ShowControls(false);
  DelayUtils::DelayOneFrame([self] {
    if (self) self->BindItems();
  });
}

void DecorPanel::BindItems() {
  DecorManager* manager = DecorManager::Instance();
  const SO_OrderDecorItem* order = orderDecorItem.get();
  if (!manager || !order) {
    Log().error("salon \"{}\": no {}", gameObject().name(), manager ? "button order (orderDecorItem)" : "decor manager");
    return;
  }
  for (size_t i = 0; i < order->OrderDecorItem.size(); ++i) {
    const TypeDecor type = order->OrderDecorItem[i];
    std::shared_ptr<SO_DataDecor> data = manager->GetDataTypeDecorByType(type);
    ItemDecor* item = i < ListItemsDecor.size() ? ListItemsDecor[i].get() : nullptr;
    // A faulty entry costs only its own button; the loop goes on with the others.
    if (!data || data->maxLevel() == 0 || !item) {
      Log().error("salon \"{}\": button {} ({}) has {}", gameObject().name(), i, ToString(type),
                  item ? "no levels to offer" : "no item button");
      continue;
    }
    data->SetData();
    const int level = manager->GetLevelDecorByType(type);
    // Announces the level already owned, as Purchase does for a new one; at -1 there is nothing to
    // announce.
    if (level >= 0 && level < data->maxLevel()) RxManager::UpdateItemDecor().Publish(data->dataOfTypeDecor[size_t(level)]);
    RefreshItem(*item, type);
    Ref<DecorPanel> self(this);
    item->_onclick = [self, i] {
      if (self) self->Purchase(i);
    };
  }
  CheckCanBuyAllItems();
}

void DecorPanel::RefreshItem(ItemDecor& _item, TypeDecor _type) {
  DecorManager* manager = DecorManager::Instance();
  std::shared_ptr<SO_DataDecor> data = manager ? manager->GetDataTypeDecorByType(_type) : nullptr;
  if (!data || data->maxLevel() == 0) return;
  const int level = manager->GetLevelDecorByType(_type);
  const auto& levels = data->dataOfTypeDecor;
  // The button offers the next level and is given the current rate beside it. With rates 5 and 8,
  // level 0 passes the second entry and 5, while level -1 passes the first entry and 0.
  if (level + 1 < data->maxLevel())
    _item.SetData(levels[size_t(level + 1)], level >= 0 ? levels[size_t(level)].rate : 0);
  else
    _item.SetFullLevel(levels.back(), levels.back().rate);
}

void DecorPanel::CheckCanBuyAllItems() {
  for (const Ref<ItemDecor>& item : ListItemsDecor)
    if (ItemDecor* i = item.get()) i->CheckCanBuyItem();
}

void DecorPanel::Purchase(size_t _index) {
  DecorManager* manager = DecorManager::Instance();
  const SO_OrderDecorItem* order = orderDecorItem.get();
  ItemDecor* item = _index < ListItemsDecor.size() ? ListItemsDecor[_index].get() : nullptr;
  if (!manager || !order || !item || _index >= order->OrderDecorItem.size() || item->isMAX) return;
  const TypeDecor type = order->OrderDecorItem[_index];
  std::shared_ptr<SO_DataDecor> data = manager->GetDataTypeDecorByType(type);
  // The price, and valueRate further down, are read from the button and not from the data, so the
  // button must match the stored level. RefreshItem sees to that at binding and after each
  // purchase.
  const int price = item->valueItem;
  const int level = manager->GetLevelDecorByType(type);
  // Keeps the index level + 1 used below inside the list and stops a level past the last from
  // being stored, before any money is taken.
  if (!data || level + 1 >= data->maxLevel()) return;
  Engine& e = engine();
  if (UserData::MONEY(e) < price) {
    if (NotEnoughPopup* popup = notEnoughPopup.get()) popup->gameObject().SetActive(true);
    return;
  }
  UserData::SetMONEY(e, UserData::MONEY(e) - price);
  // The level in the name is the one held before the purchase, so a first chair is logged as
  // "Chair_-1".
  GameFlowHooks::Of(e).publisherLog().SendResourceLog(ResourceFlow::Sink, "itemDecor", "money",
                                                       std::string(ToString(type)) + "_" + std::to_string(level), price,
                                                       0);
  // Stays off until `show` runs, so a second purchase cannot be pressed while the room is moving.
  if (CanvasGroup* controls = group.get()) controls->interactable = false;
  // Copied by value, since `show` may run after this function has returned.
  const DataItemDecor bought = data->dataOfTypeDecor[size_t(level + 1)];
  manager->UpdateLevelDecorByType(type);
  // Adds only the gain: going from rate 5 to 8 adds 3. This has to precede RefreshItem, which
  // gives the button the new current rate. UpdateLevelDecorByType built the sum before storing the
  // level, so the new rate is not counted twice.
  manager->UpdatePercentDecor(bought.rate - item->valueRate);
  CheckCanBuyAllItems();
  RefreshItem(*item, type);
  Ref<DecorPanel> self(this);
  auto show = [self, bought] {
    // Published even when the panel is gone by then, because the purchase is already stored; only
    // the unlocking needs the panel.
    RxManager::UpdateItemDecor().Publish(bought);
    if (self)
      if (CanvasGroup* controls = self->group.get()) controls->interactable = true;
  };
  if (MoveBGDecor* room = BGDecor.get()) room->MoveToObjectUpdate(manager->GetPosDecorByType(type), show);
  else show();
}

void DecorPanel::ShowControls(bool _shown) {
  CanvasGroup* controls = group.get();
  if (!controls) return;
  // Alpha alone would leave invisible controls able to take touches, so all three values change
  // together.
  controls->alpha = _shown ? 1.0f : 0.0f;
  controls->interactable = _shown;
  controls->blocksRaycasts = _shown;
}

void DecorPanel::ActiveDecorPanel() {
  gameObject().SetActive(true);
  Ref<DecorPanel> self(this);
  auto open = [self] {
    if (!self) return;
    for (const Ref<AnimUI>& anim : self->animsUI)
      if (AnimUI* a = anim.get()) a->Action();
    self->CheckCanBuyAllItems();
    self->ShowControls(true);
  };
  MoveBGDecor* room = BGDecor.get();
  // The first opening sets firstTime to true, so it really marks that the panel was opened before.
  // The entrance move plays only then, and `open` is handed to it to show the controls.
  if (!firstTime && room) {
    firstTime = true;
    room->MoveAnimActive(open);
    return;
  }
  firstTime = true;
  // Later openings let the player drag at once.
  if (room) {
    // The limits are computed before the room is enabled, so the first drag already has them.
    room->ComputeLimits();
    room->SetEnabled(true);
  }
  open();
}

void DecorPanel::DisableDecorPanel() {
  // Input stops at once, but alpha is left alone until `closed` runs, so the reverse animations
  // can still be seen.
  if (CanvasGroup* controls = group.get()) {
    controls->interactable = false;
    controls->blocksRaycasts = false;
  }
  for (const Ref<AnimUI>& anim : animsUI)
    if (AnimUI* a = anim.get()) a->ReverseAnim();
  Ref<DecorPanel> self(this);
  auto closed = [self] {
    if (!self) return;
    if (CanvasGroup* controls = self->group.get()) controls->alpha = 0;
    if (UIManager* ui = UIManager::Existing()) ui->ActiveHomePanel(true);
  };
  // The home panel returns through `closed`, after the room's closing move, or immediately when
  // there is no room.
  if (MoveBGDecor* room = BGDecor.get()) room->MoveAnimDisable(closed);
  else closed();
}

}  // namespace rp
