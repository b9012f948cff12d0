/*
 * Connects the makeover screen's channels to the panel's movement and the list's contents. A
 * request looks up the list in the level's table, hands it to the list object, then slides the
 * panel or the list frame in; a pick or the final confirmation slides it out and empties the list
 * once the slide ends. The kind remembered from the last first-pick request decides which of the
 * two parts goes away.
 */
#include "ui/options/option_make_up_handle.h"

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/ui/rect_transform.h"
#include "ui/options/scroll_view_option.h"

namespace rp {

void OptionMakeUpHandle::Awake() {
  if (!rect) rect = &RectTransform::Of(gameObject());
  scrollViewOption = gameObject().GetComponentInChildren<ScrollViewOption>(true);
  // Both measurements are taken before anything moves; the hidden positions and the reset in
  // OnDisable are computed from them.
  height = rect->rect().h;
  if (scrollView) posDefaultScrollView = scrollView->anchoredPosition().y;
  // The panel waits below the screen until a list is asked for.
  rect->SetAnchoredPosition({0, -height});

  RxChannels& rx = RxManager::Channels(engine());
  rx.ActiveOption.Subscribe(*this, [this](TypeOfAction k) {
    if (scrollViewOption) scrollViewOption->LoadOption(ListOf(k));
    // A final request leaves this value alone, so Hide after a final pick still follows the kind
    // of the first pick.
    preTypeOption = k;
    Show(k);
  });
  rx.ChooseOption.Subscribe(*this, [this](const DataPick&) { Hide(); });
  rx.ClickButtonChooseFinal.Subscribe(*this, [this](bool) { Hide(); });
  rx.ActiveOptionFinal.Subscribe(*this, [this](TypeOfAction k) {
    RxChannels& channels = RxManager::Channels(engine());
    channels.ViewCameraByTypeZoom.Publish(TypeZoom::Center);
    // The final pick can be confirmed straight away: the first pick is already on it.
    channels.ShowButtonChooseFinal.Publish(true);
    if (scrollViewOption) scrollViewOption->LoadOptionFinal(ListOf(k));
    Show(k);
  });
}

void OptionMakeUpHandle::OnEnable() {
  const int level = GameFlowHooks::Of(engine()).story().GetLevelStory();
  data = engine().resources().Load<DataOptionChar>(DataPaths::OptionChar(level));
}

// Slides are killed before the positions are reset, or a running tween would move the parts again.
// The list is emptied directly instead of waiting for the end of a slide that was just killed.
void OptionMakeUpHandle::OnDisable() {
  engine().tweens().Kill(rect.get());
  rect->SetAnchoredPosition({0, -height});
  if (scrollView) {
    engine().tweens().Kill(scrollView.get());
    scrollView->SetAnchoredPosition({0, posDefaultScrollView});
  }
  if (scrollViewOption) scrollViewOption->HideOption();
}

std::shared_ptr<SO_Option> OptionMakeUpHandle::ListOf(TypeOfAction _type) const {
  if (!data) return nullptr;  // the missing table was reported when it failed to load
  std::shared_ptr<SO_Option> list = data->Get(_type);
  const int level = GameFlowHooks::Of(engine()).story().GetLevelStory();
  const std::string file = engine().resources().DisplayName(DataPaths::OptionChar(level));
  if (!list) {
    Log().error("{}: /data: no option list for {}; the action shows no picks", file, ToString(_type));
  } else if (list->typeOption != _type) {
    Log().warn("{}: /data/{}/typeOption: the list is for {}; its taps follow {}", file, ToString(_type),
               ToString(list->typeOption), ToString(list->typeOption));
  }
  // A list whose own kind differs is still returned; LoadOption reads that kind to choose its tap
  // handlers.
  return list;
}

void OptionMakeUpHandle::Show(TypeOfAction _type) {
  if (IsAccessoryKind(_type)) {
    if (rect->anchoredPosition().y != 0) {
      SlideY(rect.get(), 0);
      return;
    }
    SlideY(scrollView.get(), posDefaultScrollView);
    return;
  }
  SlideY(rect.get(), posDefaultScrollView);
  // After an accessory list the frame is still down inside the raised panel.
  if (scrollView && scrollView->anchoredPosition().y != posDefaultScrollView) SlideY(scrollView.get(), posDefaultScrollView);
}

void OptionMakeUpHandle::Hide() {
  Ref<OptionMakeUpHandle> self(this);
  auto empty = [self] {
    if (self && self->scrollViewOption) self->scrollViewOption->HideOption();
  };
  // With a height of 600 and a resting y of 40, the frame drops to -560 while the panel stays at
  // 0. Show tests for that 0 and then raises only the frame.
  if (IsAccessoryKind(preTypeOption)) {
    // The panel stays up, so the next accessory action only swaps the list.
    SlideY(scrollView.get(), posDefaultScrollView - height, empty);
    return;
  }
  SlideY(rect.get(), -height, empty);
}

void OptionMakeUpHandle::SlideY(RectTransform* target, float y, std::function<void()> done) {
  if (!target) return;
  engine().tweens().Kill(target);
  const Vec2 to{target->anchoredPosition().x, y};
  engine()
      .tweens()
      .Value<Vec2>(target, [target] { return target->anchoredPosition(); },
                   [target](Vec2 p) { target->SetAnchoredPosition(p); }, to, kSlideDuration, &target->lifeToken())
      .OnComplete(std::move(done));
}

}  // namespace rp
