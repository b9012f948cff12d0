/*
 * Runs the update popup: Awake connects the buttons, the Show methods pick one of two button
 * groups, and UpdateUI replaces the texts. The update check sets storeLink, chooses the form and
 * then passes the language row. Each reference is tested before use, so a template that leaves one
 * out loses only that element.
 */
#include "sdk/force_update/kovrin_popup_force_update.h"

#include "engine/app_info.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/force_update/localize_info.h"

namespace kovrin {

void KovrinPopupForceUpdate::Awake() {
  gameObject().dontDestroyOnLoad = true;
  rp::Ref<KovrinPopupForceUpdate> self(this);
  // One handler serves the update buttons of both forms; it holds a Ref and tests it before
  // calling.
  auto update = [self] {
    if (self) self->ButtonUpdate();
  };
  if (rp::Button* button = buttonUpdate.get()) button->onClick.AddListener(update);
  if (rp::Button* button = buttonUpdate1.get()) button->onClick.AddListener(update);
  if (rp::Button* button = buttonCancel.get()) button->onClick.AddListener([self] {
      if (self) self->ButtonCancel();
    });
}

void KovrinPopupForceUpdate::ShowOkOnly() {
  // Both groups are set in each form, so the result does not depend on which one the template left
  // active.
  if (rp::GameObject* group = groupOkCancel.get()) group->SetActive(false);
  if (rp::GameObject* group = groupOk.get()) group->SetActive(true);
}

void KovrinPopupForceUpdate::ShowOkCancel() {
  if (rp::GameObject* group = groupOkCancel.get()) group->SetActive(true);
  if (rp::GameObject* group = groupOk.get()) group->SetActive(false);
}

void KovrinPopupForceUpdate::UpdateUI(const LocalizeInfo* language) {
  if (!language) return;
  if (rp::Text* text = textTitle.get()) text->text = language->Title;
  if (rp::Text* text = textUpdate.get()) text->text = language->Update;
  if (rp::Text* text = textUpdate1.get()) text->text = language->Update;
  if (rp::Text* text = textCancel.get()) text->text = language->Cancel;
}

void KovrinPopupForceUpdate::ButtonUpdate() { rp::AppInfo::OpenLink(engine(), storeLink); }

// Only deactivates the object; it is not destroyed.
void KovrinPopupForceUpdate::ButtonCancel() { gameObject().SetActive(false); }

}  // namespace kovrin
