#pragma once
// NotiPanel: a short notification ("See you soon"). Show sets the text and opens the popup;
// every opening cancels the close it had planned and plans a new one kCloseSeconds of real
// time later, so a second notice replaces the first and stays its full second.
#include <string>

#include "engine/ref.h"
#include "engine/tween/tween_handle.h"
#include "ui/screens/popup.h"

namespace rp {

class Text;

class NotiPanel : public Popup {
 public:
  static constexpr float kCloseSeconds = 1;

  Ref<Text> text;

  // Sets the text and opens the popup (again, when it is open or closing).
  void Show(const std::string& _text);
  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenHandle closing_;  // the planned close
};

}  // namespace rp
