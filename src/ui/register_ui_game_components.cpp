#include "ui/register_ui_game_components.h"

#include "engine/component_registry.h"
#include "engine/json_decode.h"
#include "engine/template.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui/end_screens/done_step_panel.h"
#include "ui/options/make_up_panel.h"
#include "ui/options/option.h"
#include "ui/options/option_make_up_handle.h"
#include "ui/options/scroll_view_option.h"
#include "ui/screens/anim_ui.h"
#include "ui/screens/save_notice.h"

namespace rp {

namespace {

// An ease by its name ("InOutBack"), as the tween manager names them.
void ReadEase(FieldReader& r, const char* key, Ease& out) {
  const nlohmann::json* j = r.Raw(key);
  if (!j || j->is_null()) return;
  if (!j->is_string()) {
    r.Error(key, ExpectedText("an ease name", *j));
    return;
  }
  const std::string& name = j->get_ref<const std::string&>();
  if (std::optional<Ease> ease = EaseFromName(name)) out = *ease;
  else r.Error(key, "no such ease \"" + name + "\"");
}

}  // namespace

void RegisterUiGameComponents(ComponentRegistry& registry) {
  registry.Add<AnimUI>("AnimUI", [](AnimUI& c, FieldReader& r) {
    r.ComponentRef("rect", c.rect);
    r.Read("offset", c.offset);
    ReadEase(r, "easeAnim", c.easeAnim);
    r.Read("duration", c.duration);
  });
  registry.Add<Option>("Option", [](Option& c, FieldReader& r) {
    r.ComponentRef("container", c.container);
    r.ComponentRef("imageShow", c.imageShow);
    r.ComponentRef("pick", c.pick);
    r.ComponentRef("rect", c.rect);
  });
  registry.Add<ScrollViewOption>("ScrollViewOption", [](ScrollViewOption& c, FieldReader& r) {
    r.ComponentRef("content", c.content);
    r.Asset("option", c.option);
    r.ComponentRef("canvasGroup", c.canvasGroup);
    r.Read("spacing", c.spacing);
    r.Read("padding", c.padding);
  });
  registry.Add<OptionMakeUpHandle>("OptionMakeUpHandle", [](OptionMakeUpHandle& c, FieldReader& r) {
    r.ComponentRef("scrollView", c.scrollView);
    r.ComponentRef("rect", c.rect);
  });
  registry.Add<MakeUpPanel>("MakeUpPanel", [](MakeUpPanel& c, FieldReader& r) {
    r.ComponentRef("buttonNextAction", c.buttonNextAction);
    r.ComponentRef("buttonChoose", c.buttonChoose);
    r.ComponentRef("buttonChooseFinal", c.buttonChooseFinal);
    r.ComponentRef("buttonHome", c.buttonHome);
    r.ComponentRef("buttonSetting", c.buttonSetting);
  });
  registry.Add<DoneStepPanel>("DoneStepPanel", [](DoneStepPanel& c, FieldReader& r) {
    r.ComponentRef("board", c.board);
    r.ComponentRef("buttonCollect", c.buttonCollect);
    r.ComponentRef("group", c.group);
    r.ComponentRef("iconStart", c.iconStart);
    r.ComponentRef("iconEnd", c.iconEnd);
    r.ComponentRef("barFill", c.barFill);
    r.ComponentRef("moneyCollect", c.moneyCollect);
  });
  registry.Add<SaveNotice>("SaveNotice");
}

}  // namespace rp
