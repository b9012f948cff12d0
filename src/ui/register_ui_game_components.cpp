/*
 * Ties component names to C++ types and, for types with template fields, to a small reader that
 * copies those fields into a component. Each reader gets the component and a FieldReader, and
 * picks the call that suits the field: Read for plain values, ComponentRef or Object for links
 * into the scene, Asset for assets. RegisterUiGameComponents is the way in; it adds the screens
 * itself and leaves the popups to RegisterPopups.
 */
#include "ui/register_ui_game_components.h"

#include "engine/component_registry.h"
#include "engine/json_decode.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "features/masks/move_mask.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui/coins/claim_coin_effect.h"
#include "ui/coins/coin_claim.h"
#include "ui/coins/coin_panel.h"
#include "ui/end_screens/done_step_panel.h"
#include "ui/end_screens/end_make_up_panel.h"
#include "ui/options/make_up_panel.h"
#include "ui/options/option.h"
#include "ui/options/option_make_up_handle.h"
#include "ui/options/scroll_view_option.h"
#include "ui/popups/no_internet_panel.h"
#include "ui/popups/noti_panel.h"
#include "ui/popups/noti_permission.h"
#include "ui/popups/quit_panel.h"
#include "ui/popups/rate_panel.h"
#include "ui/popups/setting_panel.h"
#include "ui/popups/star_rate.h"
#include "ui/popups/toogle_setting.h"
#include "ui/screens/anim_ui.h"
#include "ui/screens/home_panel.h"
#include "ui/screens/hover_button.h"
#include "ui/screens/loading_panel.h"
#include "ui/screens/save_notice.h"
#include "ui/screens/transition_panel.h"
#include "ui/screens/ui_manager.h"

namespace rp {

namespace {

// An ease by its name ("InOutBack"), as the tween manager names them.
void ReadEase(FieldReader& r, const char* key, Ease& out) {
  // A missing key and an explicit null are treated alike: `out` keeps what it had, so AnimUI stays
  // on InOutBack when its template names no ease.
  const nlohmann::json* j = r.Raw(key);
  if (!j || j->is_null()) return;
  if (!j->is_string()) {
    r.Error(key, ExpectedText("an ease name", *j));
    return;
  }
  // get_ref throws when the JSON value is of another type, so this line relies on the is_string
  // check above. The reference points into the JSON value and copies nothing.
  const std::string& name = j->get_ref<const std::string&>();
  // An unknown name is reported under its key and `out` is left as it was, so a misspelt ease
  // falls back to the component's default.
  if (std::optional<Ease> ease = EaseFromName(name)) out = *ease;
  else r.Error(key, "no such ease \"" + name + "\"");
}

// The popup base's fields, shared by every popup.
void ReadPopup(Popup& c, FieldReader& r) {
  // Popup readers pass their own component here, which works because they derive from Popup, and
  // then read just the fields they add. A field added to the popup base needs one line here
  // instead of one in each reader.
  r.ComponentRef("canvasGroup", c.canvasGroup);
  r.ComponentRef("board", c.board);
  r.ComponentRef("blackBG", c.blackBG);
  r.Read("timeTransition", c.timeTransition);
  r.Read("unScaleTime", c.unScaleTime);
}

// Adds the popups and their parts, such as the switch and the star, to the registry it is given.
// The readers capture nothing, so they hold no state between one component and the next.
void RegisterPopups(ComponentRegistry& registry) {
  registry.Add<SettingPanel>("SettingPanel", [](SettingPanel& c, FieldReader& r) {
    ReadPopup(c, r);
    r.ComponentRef("sliderMusic", c.sliderMusic);
    r.ComponentRef("sliderSound", c.sliderSound);
    r.ComponentRef("toogleVibration", c.toogleVibration);
    r.ComponentRef("buttonBG", c.buttonBG);
    r.ComponentRef("buttonOK", c.buttonOK);
  });
  // The two knob pictures are the only template fields. `active` starts as true from its
  // initializer, and code that wants the switch to show a stored state calls SetStateInstantly.
  registry.Add<ToogleSetting>("ToogleSetting", [](ToogleSetting& c, FieldReader& r) {
    r.ComponentRef("noteGreen", c.noteGreen);
    r.ComponentRef("noteGray", c.noteGray);
  });
  registry.Add<QuitPanel>("QuitPanel", [](QuitPanel& c, FieldReader& r) {
    ReadPopup(c, r);
    r.ComponentRef("buttonExit", c.buttonExit);
    r.ComponentRef("buttonCancel", c.buttonCancel);
    r.ComponentRef("buttonQuit", c.buttonQuit);
  });
  registry.Add<NotiPanel>("NotiPanel", [](NotiPanel& c, FieldReader& r) {
    ReadPopup(c, r);
    r.ComponentRef("text", c.text);
  });
  registry.Add<RatePanel>("RatePanel", [](RatePanel& c, FieldReader& r) {
    ReadPopup(c, r);
    r.ComponentRef("btnExit", c.btnExit);
    r.ComponentRef("btnRate", c.btnRate);
    r.Read("starNeedToRate", c.starNeedToRate);
  });
  // onclickStar is a std::function, which a template cannot express, so it has to be set from
  // code. Until then a tap does nothing.
  registry.Add<StarRate>("StarRate", [](StarRate& c, FieldReader& r) { r.ComponentRef("grayStar", c.grayStar); });
  // This reader does not go through ReadPopup, so base keys such as "board" or "timeTransition"
  // are not read for this type.
  registry.Add<NoInternetPanel>("NoInternetPanel", [](NoInternetPanel& c, FieldReader& r) {
    r.ComponentRef("_group", c._group);
    r.ComponentRef("_connectBtn", c._connectBtn);
    r.Read("_timeToCheckNetwork", c._timeToCheckNetwork);
    r.Read("SHOW_POPUP_NO_INTERNET", c.SHOW_POPUP_NO_INTERNET);
  });
  // Registered by name alone, with no reader: a field added to this type stays at its initial
  // value until a reader is passed here.
  registry.Add<NotiPermission>("NotiPermission");
}

}  // namespace

// A new screen component needs its own Add, here or in RegisterPopups, under the name the
// templates use. A new template field needs a line in its type's reader, or the member keeps its
// C++ default.
void RegisterUiGameComponents(ComponentRegistry& registry) {
  registry.Add<AnimUI>("AnimUI", [](AnimUI& c, FieldReader& r) {
    // May stay empty: AnimUI::Awake then takes the RectTransform of its own object. posRoot has no
    // line here because Awake takes it from the element's position.
    r.ComponentRef("rect", c.rect);
    r.Read("offset", c.offset);
    // Eases are written as names, so this field goes through ReadEase and not through the plain
    // Read.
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
    // The option is linked as an asset, unlike the content and canvas group around it, which are
    // components.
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
    // Keys repeat the member names letter for letter, odd spellings and capitals included. JSON
    // keys are case-sensitive, so changing one here means changing the templates that use it.
    r.ComponentRef("confeti", c.confeti);
    r.ComponentRef("moneyCollect", c.moneyCollect);
  });
  registry.Add<EndMakeUpPanel>("EndMakeUpPanel", [](EndMakeUpPanel& c, FieldReader& r) {
    r.ComponentRef("photoAfter", c.photoAfter);
    r.ComponentRef("buttonReward", c.buttonReward);
    r.ComponentRef("buttonCollect", c.buttonCollect);
    r.ComponentRef("moveMask", c.moveMask);
    r.ComponentRef("textMoney", c.textMoney);
    r.ObjectList("ObHideWhenCollect", c.ObHideWhenCollect);
  });
  registry.Add<CoinPanel>("CoinPanel", [](CoinPanel& c, FieldReader& r) {
    r.Object("posMoney", c.posMoney);
    r.Asset("claimCoinPrefab", c.claimCoinPrefab);
    r.ComponentRef("textCoin", c.textCoin);
  });
  registry.Add<ClaimCoinEffect>("ClaimCoinEffect");
  registry.Add<CoinClaim>("CoinClaim", [](CoinClaim& c, FieldReader& r) { r.ComponentRef("icon", c.icon); });
  registry.Add<UIManager>("UIManager");
  registry.Add<LoadingPanel>("LoadingPanel", [](LoadingPanel& c, FieldReader& r) {
    r.Read("timeLoading", c.timeLoading);
    r.ComponentRef("imageLine", c.imageLine);
  });
  registry.Add<HomePanel>("HomePanel", [](HomePanel& c, FieldReader& r) {
    r.ComponentRef("buttonStory", c.buttonStory);
    r.ComponentRef("buttonDecor", c.buttonDecor);
    r.ComponentRef("buttonAlbum", c.buttonAlbum);
    // HomePanel::Awake skips any button left empty; for this one it also logs an error, since no
    // level can be started from the panel without it.
    r.ComponentRef("buttonStart", c.buttonStart);
    r.ComponentRef("buttonSetting", c.buttonSetting);
    r.ComponentRef("textLevel", c.textLevel);
    // HomePanel slides these in one frame after it is enabled and slides them out when the decor
    // screen opens. Empty entries are skipped.
    r.ComponentList("animsUI", c.animsUI);
    r.ComponentRef("iconUpgradeDecor", c.iconUpgradeDecor);
  });
  registry.Add<TransitionPanel>("TransitionPanel", [](TransitionPanel& c, FieldReader& r) {
    r.ComponentRef("backgroundFade", c.backgroundFade);
    r.ComponentRef("group", c.group);
    r.ComponentRef("rectLogo", c.rectLogo);
    r.Read("offset", c.offset);
    r.Read("veloRotate", c.veloRotate);
    r.Read("frequency", c.frequency);
    r.Read("dampingRatio", c.dampingRatio);
  });
  registry.Add<HoverButton>("HoverButton", [](HoverButton& c, FieldReader& r) {
    r.ComponentRef("_button", c._button);
    r.Read("veloScale", c.veloScale);
    r.Read("isDefault", c.isDefault);
    r.Read("minScale", c.minScale);
    r.Read("maxScale", c.maxScale);
  });
  registry.Add<SaveNotice>("SaveNotice");
  RegisterPopups(registry);
}

}  // namespace rp
