#pragma once
// ConsentDialog: the desktop's consent form, on the root of its template
// ("Templates/Ads/ConsentDialog"), above every game canvas: a card that explains the ads
// and two buttons. The answer is given once; the dialog then removes itself.
#include <functional>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class Button;

class ConsentDialog : public Component {
 public:
  static constexpr const char* kTypeName = "ConsentDialog";

  Ref<Button> buttonAccept;
  Ref<Button> buttonDecline;

  // `onAnswer` runs once, with true for accept.
  void Ask(std::function<void(bool accepted)> onAnswer) { onAnswer_ = std::move(onAnswer); }

  void Awake() override;

 private:
  void Answer(bool accepted);

  std::function<void(bool)> onAnswer_;
  bool answered_ = false;
};

}  // namespace rp
