/*
 * Wires both buttons to Answer, which passes on the first tap and ignores later ones. The callback
 * is moved into a local before Destroy, so running it last does not depend on the dialog still
 * existing.
 */
#include "platform/consent/consent_dialog.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"

namespace rp {

void ConsentDialog::Awake() {
  gameObject().dontDestroyOnLoad = true;
  if (Button* accept = buttonAccept.get()) accept->onClick.AddListener(*this, [this] { Answer(true); });
  if (Button* decline = buttonDecline.get()) decline->onClick.AddListener(*this, [this] { Answer(false); });
}

void ConsentDialog::Answer(bool accepted) {
  if (answered_) return;
  answered_ = true;
  std::function<void(bool)> onAnswer = std::move(onAnswer_);
  engine().scene().Destroy(&gameObject());
  if (onAnswer) onAnswer(accepted);
}

}  // namespace rp
