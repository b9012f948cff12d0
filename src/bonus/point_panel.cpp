/*
 * Stages the score comparison. Show builds and dresses both dolls, then a chain of callbacks runs
 * the player's emotes and count, the opponent's, a pause and the slide apart, and finally
 * donePointPanel. ResetStage stops the slides and restores the starting state, so it belongs
 * before the next Show.
 */
#include "bonus/point_panel.h"

#include "bonus/character_bonus_level.h"
#include "bonus/emoji_controller.h"
#include "bonus/random_bot_panel.h"
#include "bonus/stage_group.h"
#include "common/delay_utils.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace rp {

namespace {

// Slides horizontally and keeps the current height. With no rect it calls `done` at once, so a
// sequence waiting on it still goes on.
void SlideX(Engine& engine, RectTransform* rect, float x, float time, std::function<void()> done = {}) {
  if (!rect) {
    if (done) done();
    return;
  }
  auto tween = engine.tweens().Value<float>(rect, [rect] { return rect->anchoredPosition().x; },
                                            [rect](float v) { rect->SetAnchoredPosition({v, rect->anchoredPosition().y}); },
                                            x, time, &rect->lifeToken());
  if (done) tween.OnComplete(std::move(done));
}

}  // namespace

CharacterBonusLevel* MakeBonusDoll(RectTransform* _holder) {
  GameManager* game = GameManager::Instance();
  std::shared_ptr<Template> doll = game ? game->GetCharcterBonus() : nullptr;
  if (!doll || !_holder) {
    Log().error("bonus: no doll for bonus challenge {}", game ? game->LEVEL_BONUS() : -1);
    return nullptr;
  }
  GameObject* made = Instantiate(_holder->engine(), *doll, &_holder->transform());
  if (!made) return nullptr;
  // Placed ahead of the holder's other children, which keep their order after it.
  made->transform().SetAsFirstSibling();
  return made->GetComponentInChildren<CharacterBonusLevel>(true);
}

void PointPanel::Show() {
  Engine& e = engine();
  ShowStage(_group.get(), true);
  if (UiImage* avatar = avatarBot.get()) avatar->sprite = RandomBotPanel::SPRITE_BOT(e);
  // Dolls left from an earlier showing are destroyed first; the loop goes through pointers to the
  // two references to treat both sides alike.
  for (Ref<CharacterBonusLevel>* doll : {&character, &bot})
    if (CharacterBonusLevel* old = doll->get()) e.scene().Destroy(&old->gameObject());
  character = MakeBonusDoll(holderUser.get());
  bot = MakeBonusDoll(holderBot.get());
  if (CharacterBonusLevel* doll = character.get()) {
    doll->SetDataItemPlayer();
    if (GameObject* marker = posUser.get()) doll->SetPos(*marker);
  }
  if (CharacterBonusLevel* doll = bot.get()) {
    doll->SetDataItemBot();
    if (GameObject* marker = posBot.get()) doll->SetPos(*marker);
  }
  Ref<PointPanel> self(this);
  // The opponent starts only when the player's count is complete, so the two sides never count at
  // the same time. The callbacks are set before the delayed start below, which sets the chain
  // going.
  if (EmojiController* player = emojiCharacter.get())
    player->doneShowEmoji = [self] {
      if (!self) return;
      if (EmojiController* opponent = self->emojiBot.get()) opponent->ShowEmoji();
    };
  if (EmojiController* opponent = emojiBot.get())
    opponent->doneShowEmoji = [self] {
      // The final count stays readable for a second before doneAnim is called and the sides part.
      DelayUtils::DelaySeconds(kDelayResult, [self] {
        if (!self) return;
        if (self->doneAnim) self->doneAnim();
        SlideX(self->engine(), self->parentUser.get(), -kSideOffset, kSlideTime);
        // Both slides last 0.5 seconds, to -2000 and 2000, so only this one carries the callback
        // and donePointPanel is called once.
        SlideX(self->engine(), self->parentBot.get(), kSideOffset, kSlideTime, [self] {
          if (self && self->donePointPanel) self->donePointPanel();
        });
      });
    };
  DelayUtils::DelaySeconds(kDelayEmotes, [self] {
    if (!self) return;
    if (EmojiController* player = self->emojiCharacter.get()) player->ShowEmoji();
  });
}

void PointPanel::ResetStage() {
  for (RectTransform* side : {parentUser.get(), parentBot.get()})
    if (side) {
      // A slide still running would go on writing the position, so it is stopped before the side
      // is put back at x = 0.
      engine().tweens().Kill(side);
      side->SetAnchoredPosition({0, side->anchoredPosition().y});
    }
  ShowStage(_group.get(), false);
  // Returns the emotes to zero scale and the likes to 0, so the next showing grows and counts from
  // the start.
  for (EmojiController* side : {emojiCharacter.get(), emojiBot.get()})
    if (side) side->ResetStage();
}

}  // namespace rp
