/*
 * Opens and closes a board with scale tweens in real time, so they still run while the popup
 * itself has the game paused. Being enabled starts the opening, and its end turns on touch
 * blocking and takes the pause. OnExit runs the reverse and ends by switching the object off. The
 * holding_ flag records whether this popup has the pause, so the ways out can all call LetGo.
 */
#include "ui/screens/popup.h"

#include "common/game_pause.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace rp {

void Popup::Awake() {
  if (!canvasGroup) canvasGroup = gameObject().GetComponent<CanvasGroup>();
}

void Popup::OnEnable() {
  TweenManager& tweens = engine().tweens();
  if (UiImage* backdrop = blackBG.get()) {
    // A fade left from an earlier opening would pull the alpha against the new one.
    tweens.Kill(backdrop);
    backdrop->color.a = 0;
    tweens
        .Value<float>(backdrop, [backdrop] { return backdrop->color.a; }, [backdrop](float a) { backdrop->color.a = a; },
                      kBackdropAlpha, timeTransition, &backdrop->lifeToken())
        .SetUnscaled();
  }
  SetBlocking(false);
  RectTransform* b = board.get();
  if (!b) {
    // With no board to grow there is no tween to wait for, so the popup counts as open at once.
    SetBlocking(true);
    if (unScaleTime) {
      GamePause::Of(engine()).Hold(engine(), this);
      holding_ = true;
    }
    return;
  }
  tweens.Kill(&b->transform());
  b->transform().SetLocalScale({0, 0, 1});
  Ref<Popup> self(this);
  tweens.Scale(b->transform(), 1.0f, timeTransition)
      .SetEase(Ease::OutBack)
      .SetUnscaled()
      .SetLink(lifeToken())
      .OnComplete([self] {
        if (!self) return;
        self->SetBlocking(true);
        if (self->unScaleTime) {
          GamePause::Of(self->engine()).Hold(self->engine(), self.get());
          self->holding_ = true;
        }
      });
}

void Popup::OnExit() {
  SetBlocking(false);
  Ref<Popup> self(this);
  // Shared by both ways of closing, at once without a board or after the shrink.
  auto closed = [self] {
    if (!self) return;
    self->gameObject().SetActive(false);
    if (UiImage* backdrop = self->blackBG.get()) backdrop->color.a = 0;
    self->OnExitDone();
    self->LetGo();
  };
  RectTransform* b = board.get();
  if (!b) {
    closed();
    return;
  }
  engine().tweens().Kill(&b->transform());
  engine()
      .tweens()
      .Scale(b->transform(), 0.0f, timeTransition)
      .SetEase(Ease::InBack)
      .SetUnscaled()
      .SetLink(lifeToken())
      .OnComplete(closed);
}

void Popup::OnDisable() { LetGo(); }

void Popup::OnDestroy() { LetGo(); }

void Popup::SetBlocking(bool on) {
  if (CanvasGroup* group = canvasGroup.get()) group->blocksRaycasts = on;
}

// Does nothing unless the pause is held, so closing, disabling and destroying in turn release it
// once.
void Popup::LetGo() {
  if (!holding_) return;
  holding_ = false;
  GamePause::Of(engine()).Release(engine(), this);
}

}  // namespace rp
