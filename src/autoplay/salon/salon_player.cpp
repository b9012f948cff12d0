/*
 * Plays one salon visit as a single coroutine: tap the home button, wait for the panel's controls,
 * buy until nothing suitable is left, then tap back and wait for home. The panel, its buttons and
 * the items are looked up in the scene again at each step rather than kept across waits, so each
 * decision uses the current state.
 */
#include "autoplay/salon/salon_player.h"

#include "autoplay/play_context.h"
#include "core/save/user_data.h"
#include "decor/decor_panel.h"
#include "decor/item_decor.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui/screens/home_panel.h"

namespace rp {

DecorPanel* SalonPlayer::Panel() const { return ctx_.engine().scene().FindObjectOfType<DecorPanel>(); }

Button* SalonPlayer::SalonButton() const {
  HomePanel* home = ctx_.engine().scene().FindObjectOfType<HomePanel>();
  Button* button = home ? home->buttonDecor.get() : nullptr;
  return ctx_.Tappable(button) ? button : nullptr;
}

bool SalonPlayer::ControlsReady() const {
  DecorPanel* panel = Panel();
  const CanvasGroup* controls = panel ? panel->group.get() : nullptr;
  return controls && controls->alpha >= 1 && controls->interactable;
}

ItemDecor* SalonPlayer::Affordable() const {
  DecorPanel* panel = Panel();
  if (!panel) return nullptr;
  // The balance is read once per call, so a purchase counts from the next call on. With 100 coins
  // and prices of 120 and 80, the first item is skipped and the second returned; a price of
  // exactly 100 would also pass.
  const int money = UserData::MONEY(ctx_.engine());
  for (const Ref<ItemDecor>& item : panel->ListItemsDecor) {
    ItemDecor* i = item.get();
    if (!i || i->isMAX || money < i->valueItem) continue;
    if (ctx_.Tappable(i->_button.get())) return i;
  }
  return nullptr;
}

Routine SalonPlayer::Shop() {
  Button* open = SalonButton();
  if (!open) co_return;
  ctx_.Doing("opening the salon");
  co_await ctx_.Tap(Ref<Button>(open), "the salon button on the home screen");
  Routine ready = PlayContext::Until([this] { return ControlsReady(); });
  co_await ready;
  Routine slidIn = PlayContext::Frames(45);
  co_await slidIn;
  Screenshots::Take(ctx_.engine(), "salon");
  bool photographed = false;
  while (true) {
    // An item counts its rate up before it takes taps again; the others wait with it.
    Routine settled = PlayContext::Frames(70);
    // This wait also precedes the first choice, not only the ones after a purchase.
    co_await settled;
    ItemDecor* item = Affordable();
    // The loop's only exit. An item that is affordable but cannot be tapped counts as none, so it
    // ends the shopping too.
    if (!item) break;
    ctx_.Doing("buying a salon upgrade");
    co_await ctx_.Tap(Ref<Button>(item->_button.get()), "a salon item");
    Routine changed = PlayContext::Until([this] { return ControlsReady(); });
    co_await changed;
    if (!photographed) {
      Routine shown = PlayContext::Frames(50);
      co_await shown;
      Screenshots::Take(ctx_.engine(), "salon_after_purchase");
      photographed = true;
    }
  }
  DecorPanel* panel = Panel();
  Button* back = panel ? panel->btnBack.get() : nullptr;
  // Without a back button the routine ends here with the salon still open.
  if (!back) co_return;
  ctx_.Doing("going home from the salon");
  co_await ctx_.Tap(Ref<Button>(back), "back from the salon");
  // Home counts as reached when its salon button can be tapped, the same condition Shop needs to
  // start.
  Routine home = PlayContext::Until([this] { return SalonButton() != nullptr; });
  co_await home;
}

}  // namespace rp
