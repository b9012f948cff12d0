#pragma once
// KovrinPopupForceUpdate: the popup that asks for an update, on the root of its template
// ("Kovrin/KovrinPopupForceUpdate"). The update-only form shows `groupOk` (one update
// button, no way to close); the update-or-cancel form shows `groupOkCancel`. Update opens
// the store page and leaves the popup open; cancel hides it for the rest of the run. The
// popup survives scene changes and pauses nothing.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {
class Button;
class GameObject;
class Text;
}  // namespace rp

namespace kovrin {

struct LocalizeInfo;

class KovrinPopupForceUpdate : public rp::Component {
 public:
  static constexpr const char* kTypeName = "KovrinPopupForceUpdate";

  rp::Ref<rp::GameObject> groupOkCancel;
  rp::Ref<rp::GameObject> groupOk;
  rp::Ref<rp::Text> textTitle;
  rp::Ref<rp::Text> textUpdate;   // the update button of groupOkCancel
  rp::Ref<rp::Text> textUpdate1;  // the update button of groupOk
  rp::Ref<rp::Text> textCancel;
  rp::Ref<rp::Button> buttonUpdate;
  rp::Ref<rp::Button> buttonUpdate1;
  rp::Ref<rp::Button> buttonCancel;
  // The page the update buttons open (set by the update check).
  std::string storeLink;

  void ShowOkOnly();
  void ShowOkCancel();
  // The texts of `language` (from the language table), or the template's own when null.
  void UpdateUI(const LocalizeInfo* language);
  void ButtonUpdate();
  void ButtonCancel();

  void Awake() override;
};

}  // namespace kovrin
