/*
 * Takes the photo at the end of a makeover and passes it on. OnEnable resets the controls and
 * unlocks them after a delay; a tap locks and fades them, and only then does the TakePhoto routine
 * start. The routine captures the screen, files the image, flashes, shows the photo, hands it to
 * the end screen and switches this panel off. `photoScreenShot` carries the picture between those
 * steps.
 */
#include "album/take_photo_panel.h"

#include "album/album_manager.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "ui/end_screens/end_make_up_panel.h"
#include "ui/screens/anim_ui.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void TakePhotoPanel::Awake() {
  if (Button* button = buttonTakePhoto.get()) button->onClick.AddListener(*this, [this] { OnClickTakePhoto(); });
}

void TakePhotoPanel::OnEnable() {
  if (CanvasGroup* group = groupPhoto.get()) {
    // A fade left from an earlier visit would otherwise go on pulling alpha down after the reset
    // below.
    engine().tweens().Kill(group);
    group->alpha = 1;
    group->interactable = false;
  }
  ShowPhoto(false);
  if (UiImage* white = flash.get()) white->gameObject().SetActive(false);
  // The screen comes up under the fade: the camera waits until the framing has settled and
  // the fade has cleared, so no photo is ever taken of a darkened screen.
  Button* camera = buttonTakePhoto.get();
  AnimUI* slide = camera ? camera->gameObject().GetComponent<AnimUI>() : nullptr;
  if (slide) slide->ResetDefault();
  Ref<TakePhotoPanel> self(this);
  Ref<AnimUI> slideRef(slide);
  engine().tweens().DelayedCall(kDelayReady, [self, slideRef] {
    // The panel may have been closed or destroyed during the delay.
    if (!self || !self->isActiveAndEnabled()) return;
    if (CanvasGroup* group = self->groupPhoto.get()) group->interactable = true;
    if (AnimUI* s = slideRef.get()) s->Action();
  }, &lifeToken());
}

void TakePhotoPanel::ShowPhoto(bool _shown) {
  if (UiImage* shown = photo.get()) shown->gameObject().SetActive(_shown);
}

void TakePhotoPanel::OnClickTakePhoto() {
  CanvasGroup* group = groupPhoto.get();
  // With no group there is nothing to fade, so the capture starts at once.
  if (!group) {
    engine().routines().Start(*this, TakePhoto());
    return;
  }
  // Locked before the fade starts, so a second tap during it cannot start another capture.
  group->interactable = false;
  Ref<TakePhotoPanel> self(this);
  engine()
      .tweens()
      .Value<float>(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, kFadeControls,
                    &group->lifeToken())
      .OnComplete([self] {
        // Started only once alpha has reached 0, which keeps the controls out of the captured
        // picture.
        if (self && self->isActiveAndEnabled()) self->engine().routines().Start(*self, self->TakePhoto());
      });
}

Routine TakePhotoPanel::TakePhoto() {
  RxManager::ActiveWinkEye().Publish(false);
  // Capture waits for the end of the frame.
  co_await EndOfFrame{};
  Image frame;
  Renderer* renderer = engine().renderer();
  if (renderer && renderer->Capture(frame)) {
    photoScreenShot = Sprite::FromImage(frame, "finished look");
    AlbumManager::Instance()->SaveNewItemAlbum(frame);
  } else {
    // Clears any photo from an earlier visit. The sequence still runs to its end, and the end
    // screen is then given a null sprite.
    photoScreenShot = nullptr;
    Log().info("photo screen: no frame to photograph (nothing is drawn); the album stays as it was");
  }
  co_await Seconds{kDelayFlash};
  FeedbackHook::Of(engine()).VibrationLight();
  if (UiImage* white = flash.get()) {
    white->gameObject().SetActive(true);
    white->color.a = 1;
    // Unscaled, so the flash fades in real time even when game time is slowed or stopped.
    engine()
        .tweens()
        .Value<float>(white, [white] { return white->color.a; }, [white](float a) { white->color.a = a; }, 0.0f,
                      kFlashFade, &white->lifeToken())
        .SetUnscaled();
    FeedbackHook::Of(engine()).PlaySoundEffect("takePhoto");
  }
  // The flash gets one frame at full white before the photo appears beneath its fade.
  co_await NextFrame{};
  if (UiImage* shown = photo.get()) shown->sprite = photoScreenShot;
  ShowPhoto(photoScreenShot != nullptr);
  // At normal speed the 0.4 s flash is over before this 0.5 s wait ends, so the photo is seen
  // clear for a moment.
  co_await Seconds{kDelayHandOver};
  UIManager* ui = UIManager::Existing();
  if (EndMakeUpPanel* end = ui ? ui->GetEndMakeUpPanel() : nullptr) {
    end->UpdatePhotoAfter(photoScreenShot);
    end->Show();
  } else {
    Log().error("photo screen: no end screen to hand the photo to");
  }
  gameObject().SetActive(false);
}

}  // namespace rp
