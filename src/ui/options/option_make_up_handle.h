#pragma once
// OptionMakeUpHandle: the bottom option panel of the makeover screen. It opens the level's
// option list of an action kind when the sequencer or a tool asks, and puts it away once a
// pick is made or the done button is pressed. Colour and direct-pick lists come up with
// the whole panel; accessory lists keep the panel up and slide only the list frame, so
// accessory actions in a row just swap the list.
#include <functional>
#include <memory>

#include "core/data/data_option_char.h"
#include "core/data/type_of_action.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class RectTransform;
class ScrollViewOption;

class OptionMakeUpHandle : public Component {
 public:
  // Seconds of every panel and list-frame slide.
  static constexpr float kSlideDuration = 0.75f;

  std::shared_ptr<DataOptionChar> data;     // the level's option lists, loaded when enabled
  Ref<RectTransform> scrollView;            // the list's frame
  Ref<RectTransform> rect;                  // the panel; this object's when left empty
  float height = 0;                         // the panel's height, measured when created
  Ref<ScrollViewOption> scrollViewOption;   // the list, found among the children
  TypeOfAction preTypeOption = TypeOfAction::None;  // kind of the last first-pick list
  float posDefaultScrollView = 0;           // the list frame's resting anchored y

  // Slides the panel (or, for accessories with the panel up, the list frame) into view.
  void Show(TypeOfAction _type);
  // Slides the panel (or, after an accessory list, only the list frame) away, then
  // empties the list.
  void Hide();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The level's list of that kind; null (logged) when the level has none.
  std::shared_ptr<SO_Option> ListOf(TypeOfAction _type) const;
  void SlideY(RectTransform* target, float y, std::function<void()> done = {});
};

}  // namespace rp
