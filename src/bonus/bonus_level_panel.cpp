/*
 * Chains the stages of a bonus challenge through callbacks set once in Awake. The card's button
 * starts the opponent search, the search's end starts the theme intro, the end of play shows the
 * score, and the score stage fills and then shows the result. StartBonusLevel only sets off the
 * first link; a missing panel breaks the chain at that point without an error.
 */
#include "bonus/bonus_level_panel.h"

#include <string>

#include "audio/audio_manager.h"
#include "bonus/challenger_panel.h"
#include "bonus/game_play_bonus_panel.h"
#include "bonus/point_panel.h"
#include "bonus/random_bot_panel.h"
#include "bonus/result_panel.h"
#include "core/flow/game_flow_hooks.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace rp {

void BonusLevelPanel::Awake() {
  // The callbacks hold this Ref instead of `this`, so one that fires after the screen is destroyed
  // finds it empty and does nothing.
  Ref<BonusLevelPanel> self(this);
  if (ChallengerPanel* card = challengerPanel.get())
    card->_actionClick = [self] {
      if (!self) return;
      RandomBotPanel* search = self->randomBotPanel.get();
      if (!search) return;
      // The search reports back later, so the inner callback takes its own copy of the Ref and
      // tests it again.
      search->RandomBot([self] {
        if (self)
          if (GamePlayBonusPanel* play = self->gamePlayBonusPanel.get()) play->AnimIconTheme();
      });
    };
  if (GamePlayBonusPanel* play = gamePlayBonusPanel.get())
    play->doneGameplay = [self] {
      if (self)
        if (PointPanel* score = self->pointPanel.get()) score->Show();
    };
  if (PointPanel* score = pointPanel.get()) {
    // The score stage has two signals: doneAnim fills in the result's data, and donePointPanel
    // brings the result up.
    score->doneAnim = [self] {
      if (self)
        if (ResultPanel* result = self->resultPanel.get()) result->SetData();
    };
    score->donePointPanel = [self] {
      if (self)
        if (ResultPanel* result = self->resultPanel.get()) result->Show();
    };
  }
  // Resetting here gives the first challenge the same starting state as one that follows a closed
  // screen.
  OnDisable();
}

void BonusLevelPanel::OnDisable() {
  if (ChallengerPanel* card = challengerPanel.get()) card->ResetStage();
  if (RandomBotPanel* search = randomBotPanel.get()) search->ResetStage();
  if (GamePlayBonusPanel* play = gamePlayBonusPanel.get()) play->ResetStage();
  if (PointPanel* score = pointPanel.get()) score->ResetStage();
  if (ResultPanel* result = resultPanel.get()) result->ResetStage();
}

void BonusLevelPanel::StartBonusLevel() {
  // Activation comes before the card is shown: should it be what runs Awake, the reset there would
  // otherwise hide the card again.
  gameObject().SetActive(true);
  if (AudioManager* audio = AudioManager::Existing()) audio->PlayMusicBonusLevel();
  if (ChallengerPanel* card = challengerPanel.get()) card->AnimChallenge();
  GameManager* game = GameManager::Instance();
  // The logged number is one-based: LEVEL_BONUS 0 gives "start_bonus_level_1", as does a missing
  // GameManager.
  GameFlowHooks::Of(engine()).analytics().LogEvent(
      "start_bonus_level_" + std::to_string((game ? game->LEVEL_BONUS() : 0) + 1), {});
}

}  // namespace rp
