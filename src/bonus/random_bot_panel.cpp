/*
 * Stages the opponent search as one timed routine and leaves the outcome in an engine service that
 * outlasts the search. Search slides both sides in, flips through avatars and names, draws the
 * real pair and hands control to the callback, then slides the sides out again. ResetStage has to
 * come before a repeat search, because it shrinks the VS text that Search grows.
 */
#include "bonus/random_bot_panel.h"

#include <algorithm>

#include "bonus/bonus_random.h"
#include "bonus/stage_group.h"
#include "core/flow/feedback_hook.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "audio/vibration_manager.h"

namespace rp {

namespace {

struct ChosenOpponent {
  std::shared_ptr<Sprite> sprite;
  std::string name = "???";
};

// Drops the rect's earlier tweens first, so a slide in and a slide out never pull on the same x.
void SlideX(Engine& engine, RectTransform* rect, float x, float time, std::function<void()> done = {}) {
  if (!rect) return;
  engine.tweens().Kill(rect);
  auto tween = engine.tweens().Value<float>(rect, [rect] { return rect->anchoredPosition().x; },
                                            [rect](float v) { rect->SetAnchoredPosition({v, rect->anchoredPosition().y}); },
                                            x, time, &rect->lifeToken());
  if (done) tween.OnComplete(std::move(done));
}

void SetX(RectTransform* rect, float x) {
  if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

}  // namespace

const std::vector<std::string>& RandomBotPanel::nameRandom() {
  static const std::vector<std::string> names = {
      "Mia",   "Luna",   "Chloe", "Zara", "Ivy",   "Nora",  "Ruby",        "Stella",      "Maya",      "Lily",
      "Aria",  "Bella",  "Jade",  "Coco", "Daisy", "Pixie", "Glossy Gwen", "Blush Queen", "Lash Lady", "Rosie Rouge",
      "Sunny"};
  return names;
}

std::shared_ptr<Sprite> RandomBotPanel::SPRITE_BOT(Engine& engine) { return engine.Service<ChosenOpponent>().sprite; }
std::string RandomBotPanel::NAME_BOT(Engine& engine) { return engine.Service<ChosenOpponent>().name; }

// Flip 0 would add 0.1 s but the cap allows 0.05, so each slow flip waits 0.08 + 0.05 = 0.13 s.
float RandomBotPanel::SlowFlipTime(int _n) { return kFastFlipTime + std::min(0.1f * float(_n + 1), 0.05f); }

// An index outside its list, such as the -1 Search passes for an empty list, leaves that part as
// it is.
void RandomBotPanel::ShowFlip(int _avatar, int _name) {
  if (UiImage* avatar = iconAvatarBot.get(); avatar && _avatar >= 0 && _avatar < int(avatarsRandom.size()))
    avatar->sprite = avatarsRandom[size_t(_avatar)];
  const auto& names = nameRandom();
  if (Text* label = nameBot.get(); label && _name >= 0 && _name < int(names.size())) label->text = names[size_t(_name)];
}

void RandomBotPanel::RandomBot(std::function<void()> _callback) {
  engine().routines().Start(*this, Search(std::move(_callback)));
}

Routine RandomBotPanel::Search(std::function<void()> _callback) {
  Engine& e = engine();
  ShowStage(group.get(), true);
  SetX(parentUser.get(), -kSideOffset);
  SetX(parentBot.get(), kSideOffset);
  SlideX(e, parentUser.get(), 0, kSlideTime);
  SlideX(e, parentBot.get(), 0, kSlideTime);
  co_await Seconds{kDelaySearch};
  IFeedback& feedback = FeedbackHook::Of(e);
  feedback.PlayLoopSound("find_opponent");
  const int a = int(avatarsRandom.size()), n = int(nameRandom().size());
  auto flip = [&](int i) {
    // The index wraps round a short list: with 3 avatars, flip 10 shows avatar 1.
    ShowFlip(a > 0 ? i % a : -1, n > 0 ? i % n : -1);
    feedback.VibrationLight();
  };
  for (int i = 0; i < kFastFlips; ++i) {
    flip(i);
    co_await Seconds{kFastFlipTime};
  }
  for (int i = 0; i < kSlowFlips; ++i) {
    flip(i);
    co_await Seconds{SlowFlipTime(i)};
  }
  feedback.StopLoopSound("find_opponent");
  BonusRandom& dice = BonusRandom::Of(e);
  const int avatar = dice.Range(0, a), name = dice.Range(0, n);
  // Stored before the callback runs, so whatever it starts can already read the new opponent.
  ChosenOpponent& chosen = e.Service<ChosenOpponent>();
  chosen.sprite = a > 0 ? avatarsRandom[size_t(avatar)] : nullptr;
  chosen.name = n > 0 ? nameRandom()[size_t(name)] : "???";
  feedback.PlaySoundEffect("find_opponent_done");
  if (VibrationManager* vibration = VibrationManager::Existing()) vibration->VibrationMedium();
  ShowFlip(a > 0 ? avatar : -1, n > 0 ? name : -1);
  if (RectTransform* vs = textVS.get()) e.tweens().Scale(vs->transform(), 1.0f, kVsTime).SetEase(Ease::InOutSine);
  co_await Seconds{kDelayTheme};
  if (_callback) _callback();
  co_await Seconds{kDelayLeave};
  // Looked up again because the text may have gone during the waits; the sides' slide out hangs on
  // this tween's end, so without the text they stay.
  RectTransform* vs = textVS.get();
  if (!vs) co_return;
  // The routine is over by the time the tween completes, so the callback checks the panel through
  // a Ref.
  Ref<RandomBotPanel> self(this);
  e.tweens().Scale(vs->transform(), 0.0f, kVsTime).SetLink(lifeToken()).OnComplete([self] {
    if (!self) return;
    FeedbackHook::Of(self->engine()).PlaySoundEffect("transition");
    FeedbackHook::Of(self->engine()).VibrationLight();
    SlideX(self->engine(), self->parentUser.get(), -kSideOffset, kSlideTime);
    SlideX(self->engine(), self->parentBot.get(), kSideOffset, kSlideTime);
  });
}

void RandomBotPanel::ResetStage() {
  ShowStage(group.get(), false);
  if (UiImage* avatar = iconAvatarBot.get(); avatar && !avatarsRandom.empty()) avatar->sprite = avatarsRandom.front();
  if (Text* label = nameBot.get()) label->text = "???";
  if (RectTransform* vs = textVS.get()) vs->transform().SetLocalScale({0, 0, 1});
}

}  // namespace rp
