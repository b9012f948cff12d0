/*
 * Swaps the picture of one salon object when a level of its type is published. SetDataObject
 * shrinks the object to nothing, changes picture and place while it cannot be seen, then restores
 * its size, at once in the quiet case or through ScaleToTarget, which a derived class may
 * override. The choice rests on firstTimeActive, cleared by the timer in Awake or by the first
 * level shown.
 */
#include "decor/object_decor.h"

#include "audio/vibration_manager.h"
#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "decor/so_pos_decor.h"
#include "decor/upgrade_effect.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace rp {

void ObjectDecor::Awake() {
  RxManager::UpdateItemDecor().Subscribe(*this, [this](const DataItemDecor& data) { SetDataObject(data); });
  Ref<ObjectDecor> self(this);
  DelayUtils::DelaySeconds(kQuietSeconds, [self] {
    if (self) self->firstTimeActive = false;
  });
}

void ObjectDecor::SetDataObject(const DataItemDecor& _data) {
  if (_data.GetTypeDecor() != _typeDecorObject) return;
  TweenManager& tweens = engine().tweens();
  tweens.Kill(&transform());
  Ref<ObjectDecor> self(this);
  // A copy, because the shrink ends after this call has returned and the published entry may be
  // gone by then.
  DataItemDecor data = _data;
  tweens.Scale(transform(), 0.0f, duration).SetLink(lifeToken()).OnComplete([self, data] {
    if (!self) return;
    if (UiImage* picture = self->image.get()) {
      picture->color = Color::White();
      picture->sprite = data.spriteObject;
      picture->SetNativeSize();
    }
    // Set before ScaleToTarget runs, since an override may look its size up by level.
    self->curLevel = data.GetLevel();
    const SO_PosDecor* places = self->posDecor.get();
    // A level without an entry in PosLocalsDecor still changes the picture but keeps the place it
    // had.
    if (UiImage* picture = self->image.get(); picture && places && self->curLevel >= 0 &&
                                               self->curLevel < int(places->PosLocalsDecor.size()))
      picture->rectTransform().SetAnchoredPosition(places->PosLocalsDecor[size_t(self->curLevel)]);
    // Read when the shrink ends: with a duration of 0.35 s, a level must arrive within about the
    // first 0.65 s to appear silently.
    if (self->firstTimeActive) {
      self->transform().SetLocalScale({1, 1, 1});
    } else {
      FeedbackHook::Of(self->engine()).PlaySoundEffect("decor_appear");
      if (UpgradeEffect* effect = self->effectUpgrade.get()) effect->Play();
      self->ScaleToTarget();
      if (VibrationManager* vibration = VibrationManager::Instance()) vibration->VibrationMedium();
    }
    self->firstTimeActive = false;
  });
}

void ObjectDecor::ScaleToTarget() {
  engine().tweens().Scale(transform(), 1.0f, duration).SetEase(Ease::InOutSine).SetLink(lifeToken());
}

}  // namespace rp
