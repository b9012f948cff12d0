/*
 * Plays one side's part of the score stage as a coroutine: it grows the emotes one after another,
 * draws the side's score from PointController, counts the likes up to it and then calls
 * doneShowEmoji. The side's qualities must be worked out first, because PointController answers
 * bad for a kind it has no quality for. ResetStage shrinks the slots to zero, which is where their
 * growth starts.
 */
#include "bonus/emoji_controller.h"

#include <string>

#include "bonus/point_controller.h"
#include "core/flow/feedback_hook.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace rp {

void EmojiController::ShowEmoji() { engine().routines().Start(*this, StartEffectEmoji()); }

Routine EmojiController::StartEffectEmoji() {
  PointController* points = PointController::Instance();
  TweenManager& tweens = engine().tweens();
  for (size_t i = 0; i < slots.size() && i < kinds.size(); ++i) {
    GameObject* slot = slots[i].get();
    if (!slot || !points) continue;
    const QualityItem q = isCharacter ? points->GetQualityItemCharacter(kinds[i]) : points->GetQualityItemBot(kinds[i]);
    Transform* face = slot->transform().childCount() > 0 ? slot->transform().GetChild(0) : nullptr;
    if (UiImage* emote = face ? face->gameObject().GetComponent<UiImage>() : nullptr)
      if (size_t(q) < spriteEmojis.size()) emote->sprite = spriteEmojis[size_t(q)];
    tweens.Scale(slot->transform(), 1.0f, kEmoteTime).SetEase(Ease::InOutSine).SetLink(slot->lifeToken());
    FeedbackHook::Of(engine()).VibrationLight();
    // Waits out this slot's growth before the next begins, so six filled slots take 6 * 0.45 = 2.7
    // seconds; a skipped slot costs no time.
    co_await Seconds{kEmoteTime};
  }
  // Asked for once and kept, since each call rolls new points and stores them as the side's
  // result.
  const int score = !points ? 0 : isCharacter ? points->CaculatePointCharacter() : points->CaculatePointBot();
  FeedbackHook::Of(engine()).PlayLoopSound("score_counter_loop");
  Text* likes = textLike.get();
  Ref<EmojiController> self(this);
  auto done = [self] {
    if (!self) return;
    FeedbackHook::Of(self->engine()).StopLoopSound("score_counter_loop");
    if (self->doneShowEmoji) self->doneShowEmoji();
  };
  if (!likes) {
    done();
    co_return;
  }
  // Shared between both tween callbacks, which go on using it after this coroutine has finished.
  auto shown = std::make_shared<float>(0.0f);
  tweens
      .Value<float>(likes, [shown] { return *shown; },
                    [likes, shown](float v) {
                      *shown = v;
                      likes->text = std::to_string(int(v));
                    },
                    float(score), kCountTime, &likes->lifeToken())
      .OnComplete(done);
}

void EmojiController::ResetStage() {
  for (const Ref<GameObject>& slot : slots)
    if (GameObject* s = slot.get()) s->transform().SetLocalScale({0, 0, 1});
  if (Text* likes = textLike.get()) likes->text = "0";
}

}  // namespace rp
