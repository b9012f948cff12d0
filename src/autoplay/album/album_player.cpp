/*
 * Finds the camera and album buttons for the caller to tap, and walks through the album in Browse.
 * Each step there taps a button, then waits for the screen to show the result before going on.
 * Panels are looked up again or held through a Ref across the waits, because they may go away
 * meanwhile.
 */
#include "autoplay/album/album_player.h"

#include "album/album_panel.h"
#include "album/album_show_popup.h"
#include "album/item_album.h"
#include "album/take_photo_panel.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/screens/home_panel.h"

namespace rp {

Button* AlbumPlayer::CameraButton() const {
  TakePhotoPanel* screen = ctx_.engine().scene().FindObjectOfType<TakePhotoPanel>();
  Button* camera = screen ? screen->buttonTakePhoto.get() : nullptr;
  return ctx_.Tappable(camera) ? camera : nullptr;
}

Button* AlbumPlayer::AlbumButton() const {
  HomePanel* home = ctx_.engine().scene().FindObjectOfType<HomePanel>();
  Button* button = home ? home->buttonAlbum.get() : nullptr;
  return ctx_.Tappable(button) ? button : nullptr;
}

AlbumPanel* AlbumPlayer::Panel() const { return ctx_.engine().scene().FindObjectOfType<AlbumPanel>(); }

Routine AlbumPlayer::Browse() {
  Button* open = AlbumButton();
  if (!open) co_return;
  ctx_.Doing("opening the album");
  co_await ctx_.Tap(Ref<Button>(open), "the album button on the home screen");
  // Finding the panel is not enough: its group must also have become interactable before anything
  // in it is tapped.
  Routine opened = PlayContext::Until([this] {
    AlbumPanel* panel = Panel();
    return panel && panel->group && panel->group->interactable;
  });
  co_await opened;
  Screenshots::Take(ctx_.engine(), "album");
  AlbumPanel* panel = Panel();
  // The newest photo is the grid's first item.
  ItemAlbum* newest = nullptr;
  // Children without an ItemAlbum are passed over. In an empty album newest stays null and the
  // photo part is skipped.
  if (RectTransform* grid = panel ? panel->_content.get() : nullptr)
    for (Transform* child : grid->transform().children())
      if ((newest = child->gameObject().GetComponent<ItemAlbum>())) break;
  if (newest && ctx_.Tappable(newest->_button.get())) {
    ctx_.Doing("opening the newest photo");
    co_await ctx_.Tap(Ref<Button>(newest->_button.get()), "the newest photo in the album");
    Ref<AlbumShowPopup> popup(panel ? panel->albumShow.get() : nullptr);
    // A missing popup ends the wait at once, and the check before the closing tap then skips that
    // tap.
    Routine shown = PlayContext::Until([popup] { return !popup || (popup->buttonBack && popup->buttonBack->isActiveAndEnabled()); });
    co_await shown;
    // The back button can be active before the popup has reached full size, so some frames pass
    // before the photograph.
    Routine grown = PlayContext::Frames(40);
    co_await grown;
    Screenshots::Take(ctx_.engine(), "album_photo");
    if (popup && popup->buttonBack) {
      co_await ctx_.Tap(Ref<Button>(popup->buttonBack.get()), "closing the photo");
      Routine closed = PlayContext::Until([popup] { return !popup || !popup->gameObject().activeSelf(); });
      co_await closed;
    }
  }
  // Looked up again, since the earlier pointer may be stale after the waits.
  panel = Panel();
  if (Button* back = panel ? panel->buttonBack.get() : nullptr) {
    ctx_.Doing("going home from the album");
    co_await ctx_.Tap(Ref<Button>(back), "back from the album");
    // Waits for both, so that the caller finds the home screen ready for its next tap.
    Routine home = PlayContext::Until([this] { return Panel() == nullptr && AlbumButton() != nullptr; });
    co_await home;
  }
}

}  // namespace rp
