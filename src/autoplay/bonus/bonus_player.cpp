/*
 * Plays the bonus challenge as one coroutine that follows the screen through its stages: card,
 * search, theme, turns, score, result and the way home. Each stage waits until the scene shows
 * what it needs, then photographs it or taps a button. Objects needed after a wait are held in Ref
 * and tested again, and most waits also end when their object has gone. Without a screen or a
 * tappable go button the routine returns at once, having done nothing.
 */
#include "autoplay/bonus/bonus_player.h"

#include <algorithm>
#include <string>
#include <vector>

#include "autoplay/ads/ad_player.h"
#include "autoplay/play_context.h"
#include "bonus/bonus_level_panel.h"
#include "bonus/challenger_panel.h"
#include "bonus/emoji_controller.h"
#include "bonus/game_play_bonus_controller.h"
#include "bonus/game_play_bonus_panel.h"
#include "bonus/option_mode_bonus.h"
#include "bonus/point_panel.h"
#include "bonus/random_bot_panel.h"
#include "bonus/result_panel.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui/popups/rate_panel.h"

namespace rp {

namespace {

// A group that is still fading in does not count as visible, and neither does a null one.
bool Visible(const Ref<CanvasGroup>& group) { return group && group->alpha >= 1; }

}  // namespace

BonusLevelPanel* BonusPlayer::Screen() const { return ctx_.engine().scene().FindObjectOfType<BonusLevelPanel>(); }

// A missing screen, card or button gives null, and so does a button that cannot be tapped now, so
// one null check covers all these cases.
Button* BonusPlayer::GoButton() const {
  BonusLevelPanel* screen = Screen();
  ChallengerPanel* card = screen ? screen->challengerPanel.get() : nullptr;
  Button* go = card ? card->btnLetGo.get() : nullptr;
  return ctx_.Tappable(go) ? go : nullptr;
}

Routine BonusPlayer::Play() {
  Engine& engine = ctx_.engine();
  Ref<BonusLevelPanel> screen(Screen());
  Button* go = GoButton();
  if (!screen || !go) co_return;
  Routine cardIn = PlayContext::Frames(40);
  co_await cardIn;
  Screenshots::Take(engine, "bonus_card");
  ctx_.Doing("starting the bonus challenge");
  co_await ctx_.Tap(Ref<Button>(go), "go on the bonus challenge card");

  Ref<RandomBotPanel> search(screen->randomBotPanel.get());
  // The limit sits just under full size, so a scale that stops a rounding error short of 1 still
  // ends the wait. A search panel that has gone ends it too.
  Routine found = PlayContext::Until([search] {
    return !search || (search->textVS && search->textVS->transform().localScale().x >= 0.99f);
  });
  co_await found;
  Screenshots::Take(engine, "bonus_search");
  Ref<GamePlayBonusPanel> play(screen->gamePlayBonusPanel.get());
  // A missing panel or icon ends this wait at once, so the run is not held up for a theme that
  // cannot appear.
  Routine theme = PlayContext::Until([play] {
    return !play || !play->iconTheme || play->iconTheme->transform().localScale().x >= 1.19f;
  });
  co_await theme;
  Screenshots::Take(engine, "bonus_theme");

  Ref<GamePlayBonusController> turns(play ? play->gamePlayController.get() : nullptr);
  Ref<PointPanel> score(screen->pointPanel.get());
  // Number of the last turn handled. The wait below asks for a curTurn above it, so a tray that is
  // still open from the same turn is not played twice.
  int played = 0;
  while (turns) {
    // The tray opens for the next turn, or the turns are over and the score stage comes.
    Routine open = PlayContext::Until([turns, score, played] {
      return !turns || (score && Visible(score->_group)) ||
             (turns->curTurn > played && turns->_groupOption && turns->_groupOption->interactable);
    });
    co_await open;
    // The wait can end for two reasons; testing the score stage again tells the end of the turns
    // from a newly opened tray.
    if (!turns || (score && Visible(score->_group))) break;
    // Recorded before the options are looked at, so a turn with nothing to tap is passed over. If
    // curTurn is 2 and no option is tappable, played becomes 2 and the next wait needs turn 3 or
    // the score stage.
    played = turns->curTurn;
    std::vector<OptionModeBonus*> options;
    for (const Ref<OptionModeBonus>& o : turns->Options)
      if (o && ctx_.Tappable(o->_button.get())) options.push_back(o.get());
    if (options.empty()) continue;
    const std::string turn = std::to_string(played);
    // The list is not empty here, so there is an index to choose. The Ref keeps track of the
    // option across the taps that follow.
    Ref<OptionModeBonus> chosen(options[ctx_.Choose(options.size())]);
    ctx_.Doing("picking an option in bonus turn " + turn);
    co_await ctx_.Tap(Ref<Button>(chosen->_button.get()), "an option of bonus turn " + turn);
    // Only the first and the last turn are photographed: with a TurnCount() of 3, turns 1 and 3.
    if (played == 1 || played == turns->TurnCount()) Screenshots::Take(engine, "bonus_turn_" + turn);
    // Looked at after the option's tap, because the option may have gone by then. With no tappable
    // apply button the turn goes on without this tap.
    if (chosen && chosen->btnApply && ctx_.Tappable(chosen->btnApply.get()))
      co_await ctx_.Tap(Ref<Button>(chosen->btnApply.get()), "apply in bonus turn " + turn);
  }

  // Waits for the bot's count to leave "0", which shows that the counting has begun. A missing
  // score panel ends the wait, but a missing bot or text keeps it going.
  Routine counted = PlayContext::Until([score] {
    if (!score) return true;
    const EmojiController* bot = score->emojiBot.get();
    return Visible(score->_group) && bot && bot->textLike && bot->textLike->text != "0";
  });
  co_await counted;
  Routine countUp = PlayContext::Frames(135);
  co_await countUp;
  Screenshots::Take(engine, "bonus_score");
  Ref<ResultPanel> result(screen->resultPanel.get());
  // Collect has to be tappable and its parent nearly at full scale, so the photograph does not
  // catch the result while it is still growing.
  Routine collectUp = PlayContext::Until([this, result] {
    const Button* collect = result ? result->btnCollect.get() : nullptr;
    const Transform* holder = collect ? collect->transform().parent() : nullptr;
    return !result || (collect && ctx_.Tappable(collect) && holder && holder->localScale().x >= 0.99f);
  });
  co_await collectUp;
  if (!result) co_return;
  Screenshots::Take(engine, "bonus_result");
  ctx_.Doing("taking the bonus challenge's coins");
  // Until the coins are paid (both buttons go): a notice may cover them for a moment.
  while (result && result->btnCollect && result->btnCollect->gameObject().activeSelf()) {
    Button* collect = result->btnCollect.get();
    Button* reward = result->btnReward.get();
    // A covered Collect button is no reason to stop; the loop looks again in the next frame.
    if (!ctx_.Tappable(collect)) {
      co_await NextFrame{};
      continue;
    }
    GameManager* game = GameManager::Instance();
    // A reward button that cannot be tapped is passed as null. The level falls back to 0 when
    // there is no game manager.
    Button* tap = ads_.BonusResultChoice(game ? game->LEVEL_BONUS() : 0, collect, ctx_.Tappable(reward) ? reward : nullptr);
    co_await ctx_.Tap(Ref<Button>(tap), tap == collect ? "Collect on the bonus result" : "the video button on the bonus result");
    // The loop condition decides whether this tap worked: if Collect is still active, it is tried
    // again.
    if (tap == collect) continue;
    // The answer (a video, or the no-ad notice) comes in before the next look.
    Routine answer = PlayContext::Frames(30);
    co_await answer;
    // When no video has come up, the loop starts over and asks for a choice again.
    if (ads_.Video()) co_await ads_.WatchVideo("bonus_house_ad");
  }

  // Home again, where the game may ask for a rating first: the player says not now.
  ctx_.Doing("going home from the bonus challenge");
  // Checks the whole hierarchy, so a screen hidden through one of its parents also counts as left.
  Routine home = PlayContext::Until([screen] { return !screen || !screen->gameObject().activeInHierarchy(); });
  co_await home;
  Routine asked = PlayContext::Frames(40);
  co_await asked;
  Ref<RatePanel> rating(engine.scene().FindObjectOfType<RatePanel>());
  if (!rating || !rating->isActiveAndEnabled()) co_return;
  Routine open = PlayContext::Until([this, rating] { return !rating || ctx_.Tappable(rating->btnExit.get()); });
  co_await open;
  // The wait also ends when the popup goes away by itself, so it has to be tested before its exit
  // button is read.
  if (!rating) co_return;
  Screenshots::Take(engine, "rating_popup");
  co_await ctx_.Tap(Ref<Button>(rating->btnExit.get()), "not now on the rating popup");
}

}  // namespace rp
