/*
 * Opens the notice and schedules its closing; the pending close is kept in closing_, which both
 * opening and disabling cancel.
 */
#include "ui/popups/noti_panel.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/text.h"

namespace rp {

void NotiPanel::Show(const std::string& _text) {
  if (Text* label = text.get()) label->text = _text;
  // Activating an already active object wouldn't run OnEnable, so it is called by hand to restart
  // the timer: a second notice 0.6 s after the first closes at 1.6 s.
  if (gameObject().activeSelf()) OnEnable();  // already up (or on its way out): open afresh
  else gameObject().SetActive(true);
}

void NotiPanel::OnEnable() {
  Popup::OnEnable();
  closing_.Kill();
  Ref<NotiPanel> self(this);
  closing_ = engine()
                 .tweens()
                 .DelayedCall(kCloseSeconds, [self] {
                   if (self) self->OnExit();
                 }, &lifeToken())
                 .SetUnscaled();
}

void NotiPanel::OnDisable() {
  closing_.Kill();
  Popup::OnDisable();
}

}  // namespace rp
