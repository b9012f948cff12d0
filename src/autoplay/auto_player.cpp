#include "autoplay/auto_player.h"

#include <string>

#include "engine/render/screenshots.h"
#include "autoplay/strategy_table.h"
#include "core/flow/game_flow_hooks.h"
#include "core/sequencer/game_manager.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "story/text_controller.h"
#include "ui/end_screens/done_step_panel.h"
#include "ui/options/make_up_panel.h"
#include "ui/end_screens/end_make_up_panel.h"
#include "ui/screens/home_panel.h"
#include "ui/screens/loading_panel.h"

namespace rp {

namespace {

// Frames an action has been under way before the player leaves the level in it (its tool
// has flown in).
constexpr long kSettleFrames = 90;

// The first of the scene's components of type T that is on screen, or null.
template <class T>
T* Shown(Engine& engine) {
  return engine.scene().FindObjectOfType<T>();
}

}  // namespace

AutoPlayer* AutoPlayer::Attach(Engine& engine, Settings settings) {
  GameObject* object = engine.scene().CreateObject("[AutoPlayer]");
  object->dontDestroyOnLoad = true;
  auto* player = object->AddComponent<AutoPlayer>();
  player->settings_ = settings;
  return player;
}

void AutoPlayer::Start() {
  ctx_ = std::make_unique<PlayContext>(engine(), settings_.seed);
  story_ = std::make_unique<StoryPlayer>(*ctx_);
  salon_ = std::make_unique<SalonPlayer>(*ctx_);
  album_ = std::make_unique<AlbumPlayer>(*ctx_);
  popups_ = std::make_unique<PopupPlayer>(*ctx_);
  ads_ = std::make_unique<AdPlayer>(*ctx_);
  bonus_ = std::make_unique<BonusPlayer>(*ctx_, *ads_);
  GameManager* manager = GameManager::Instance();
  report_ = RunReport::Attach(engine());
  wanted_ = settings_.levels > 0 ? settings_.levels : (manager ? manager->NUMBER_CHARATER() : 0);
  Log().info("autoplay: playing {} makeover(s), seed {}", wanted_, settings_.seed);
  engine().routines().Start(*this, PlayGame());
}

void AutoPlayer::Update() {
  if (finished_ || !ctx_) return;
  ctx_->watchdog().Tick(engine().time().deltaTime);
  if (!ctx_->watchdog().stalled()) return;
  const std::optional<ActionKey> at = current_;
  if (at)
    Log().error("autoplay: stalled in level {} step {} action {} ({}): no progress for {:.0f} s of game time while {}; "
                "last progress: {}",
                at->level, at->step + 1, at->action + 1, ToString(at->kind), ctx_->watchdog().sinceProgress(),
                ctx_->watchdog().doing(), ctx_->watchdog().lastProgress());
  else
    Log().error("autoplay: stalled outside any action: no progress for {:.0f} s of game time while {}; last progress: {}",
                ctx_->watchdog().sinceProgress(), ctx_->watchdog().doing(), ctx_->watchdog().lastProgress());
  Stop(true);
}

int AutoPlayer::levelsCompleted() const { return report_ ? report_->levelsCompleted() : 0; }

int AutoPlayer::levelsWanted() const { return wanted_; }

AutoplayResult AutoPlayer::Result(int errors) const {
  AutoplayResult r;
  if (report_) r = report_->Result(errors);
  r.errors = errors;
  r.levelsWanted = wanted_;
  r.stalled = stalled_;
  return r;
}

void AutoPlayer::Stop(bool stalled) {
  stalled_ = stalled;
  finished_ = true;
  StopStrategy();
  if (ctx_) ctx_->finger().Release();
  engine().routines().StopAll(*this);
  Log().info("autoplay: {} after {} of {} makeover(s)", stalled ? "stopped" : "done", levelsCompleted(), wanted_);
  engine().Quit();
}

void AutoPlayer::StopStrategy() {
  strategyRun_.Stop();
  strategy_.reset();
}

void AutoPlayer::FollowAction() {
  const std::optional<ActionKey> now = CurrentAction(engine());
  if (now == current_) return;
  StopStrategy();
  if (ctx_->finger().down()) ctx_->finger().Release();
  current_ = now;
  actionSince_ = report_ ? report_->frames() : 0;
  if (!now) return;
  ctx_->Progress("level " + std::to_string(now->level) + " step " + std::to_string(now->step + 1) + " action " +
                 std::to_string(now->action + 1) + ": " + std::string(ToString(now->kind)));
  strategy_ = StrategyTable::Of(engine()).Make(now->kind);
  if (!strategy_) {
    ctx_->Doing(std::string("looking for a way to play ") + std::string(ToString(now->kind)) +
                ", which the built-in player does not know");
    return;
  }
  strategyRun_ = engine().routines().Start(*this, strategy_->Play(*ctx_));
}

Button* AutoPlayer::PlayButton() const {
  HomePanel* home = Shown<HomePanel>(engine());
  Button* play = home ? home->buttonStart.get() : nullptr;
  return ctx_->Tappable(play) ? play : nullptr;
}

Button* AutoPlayer::EndCollectButton() const {
  EndMakeUpPanel* end = Shown<EndMakeUpPanel>(engine());
  Button* collect = end ? end->buttonCollect.get() : nullptr;
  return ctx_->Tappable(collect) ? collect : nullptr;
}

Button* AutoPlayer::EndRewardButton() const {
  EndMakeUpPanel* end = Shown<EndMakeUpPanel>(engine());
  Button* reward = end ? end->buttonReward.get() : nullptr;
  return ctx_->Tappable(reward) ? reward : nullptr;
}

void AutoPlayer::PhotographScreens() {
  std::string screen;
  if (Shown<LoadingPanel>(engine())) screen = "loading";
  else if (Shown<EndMakeUpPanel>(engine())) screen = "end_screen";
  else if (Shown<HomePanel>(engine())) screen = "home";
  else if (current_) screen = "makeover_level_" + std::to_string(current_->level);
  if (screen.empty() || screen == screenShown_) return;
  screenShown_ = screen;
  // The end screen is photographed with its buttons, just before Collect is tapped.
  if (screen == "end_screen") return;
  // Half a second in, once the screen has come in.
  Ref<AutoPlayer> self(this);
  engine().tweens().DelayedCall(0.5f, [self, screen] {
    if (self && self->screenShown_ == screen) Screenshots::Take(self->engine(), screen);
  }, &lifeToken());
}

Button* AutoPlayer::NextButton() const {
  MakeUpPanel* screen = Shown<MakeUpPanel>(engine());
  Button* next = screen ? screen->buttonNextAction.get() : nullptr;
  return ctx_->Tappable(next) ? next : nullptr;
}

Button* AutoPlayer::DoneButton() const {
  MakeUpPanel* screen = Shown<MakeUpPanel>(engine());
  Button* done = screen ? screen->buttonChooseFinal.get() : nullptr;
  return ctx_->Tappable(done) ? done : nullptr;
}

bool AutoPlayer::StepPanelUp() const {
  DoneStepPanel* panel = Shown<DoneStepPanel>(engine());
  return panel && panel->group && panel->group->alpha > 0;
}

bool AutoPlayer::StartResumes() const {
  const IStoryLevels& story = GameFlowHooks::Of(engine()).story();
  return story.GetLevelStory() == story.GetCurrentLevelStory();
}

Button* AutoPlayer::CollectButton() const {
  DoneStepPanel* panel = Shown<DoneStepPanel>(engine());
  Button* collect = panel ? panel->buttonCollect.get() : nullptr;
  return ctx_->Tappable(collect) ? collect : nullptr;
}

Routine AutoPlayer::PlayGame() {
  while (true) {
    // The ads come over everything else: the consent form, then a video on screen.
    if (Button* accept = ads_->ConsentAnswer()) {
      ctx_->Doing("answering the consent form");
      co_await ctx_->Tap(accept, "Accept on the consent form");
      continue;
    }
    if (ads_->Video()) {
      co_await ads_->WatchVideo();
      continue;
    }
    // Home after a makeover: the coins go to the salon first, when asked for.
    if (settings_.shopSalon && shoppedAfter_ != levelsCompleted() && salon_->SalonButton()) {
      shoppedAfter_ = levelsCompleted();
      co_await salon_->Shop();
      continue;
    }
    if (settings_.browseAlbum && browsedAfter_ != levelsCompleted() && album_->AlbumButton()) {
      browsedAfter_ = levelsCompleted();
      co_await album_->Browse();
      continue;
    }
    // The settings, tried once on the home screen.
    if (popups_->SettingsButton()) {
      co_await popups_->TrySettings();
      continue;
    }
    // A makeover left part-way once, in an action after its first step, through the quit
    // popup: one that the home screen's start button brings back (the next story level,
    // not one launched out of turn).
    if (StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
        sequencer && current_ && current_->step >= 1 && report_ && StartResumes() &&
        report_->frames() - actionSince_ > kSettleFrames && !StepPanelUp() && popups_->QuitButton()) {
      StopStrategy();
      if (ctx_->finger().down()) ctx_->finger().Release();
      current_.reset();
      co_await popups_->QuitLevel();
      continue;
    }
    // Done once back home after the last makeover (a bonus challenge may come first).
    if (levelsCompleted() >= wanted_ && PlayButton()) {
      Stop(false);
      co_return;
    }
    FollowAction();
    PhotographScreens();
    // The step-done panel stands between two actions: the next action's strategy only
    // waits for its tool meanwhile, and goes on once the panel is down.
    if (Button* collect = CollectButton()) {
      if (StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance())
        Screenshots::Take(engine(), "step_done_" + std::to_string(sequencer->countStep));
      co_await ctx_->Tap(collect, "Collect on the step-done panel");
      continue;
    }
    // The other buttons come up when the work of an action is over: its strategy has
    // nothing more to do, so it lets go before the tap. A final pick is the strategy's to
    // make first: the done button waits for it to finish.
    if (Button* done = DoneButton(); done && !strategyRun_.running()) {
      StopStrategy();
      co_await ctx_->Tap(done, "done on the final pick");
      continue;
    }
    if (Button* next = NextButton()) {
      StopStrategy();
      StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
      if (sequencer && current_ && sequencer->CheckIsDoneStep() && !sequencer->CheckIsDoneMakeUp() &&
          stepShotAt_ != current_) {
        Screenshots::Take(engine(), "after_step_" + std::to_string(current_->step + 1));
        stepShotAt_ = current_;
      }
      co_await ctx_->Tap(next, "next");
      continue;
    }
    if (bonus_->GoButton()) {
      co_await bonus_->Play();
      continue;
    }
    if (Button* camera = album_->CameraButton()) {
      // Once the camera has slid in.
      Routine settled = PlayContext::Frames(35);
      co_await settled;
      Screenshots::Take(engine(), "photo_screen");
      co_await ctx_->Tap(camera, "the camera on the photo screen");
      continue;
    }
    if (Button* collect = EndCollectButton()) {
      GameManager* manager = GameManager::Instance();
      Button* tap = ads_->EndScreenChoice(manager ? manager->CNT_PLAY_DONE() : 0, collect, EndRewardButton());
      Screenshots::Take(engine(), "end_screen");
      if (tap != collect) {
        co_await ctx_->Tap(tap, "the video button on the end screen");
        // The answer (a video, or the no-ad notice) comes in before the next look.
        Routine answer = PlayContext::Frames(30);
        co_await answer;
        continue;
      }
      co_await ctx_->Tap(collect, "Collect on the end screen");
      continue;
    }
    if (TextController* line = story_->WaitingLine()) {
      ctx_->Doing("reading the story");
      co_await story_->TapLine(line);
      continue;
    }
    if (Button* help = story_->HelpButton()) {
      Screenshots::Take(engine(), "help_her_" + std::to_string(GameFlowHooks::Of(engine()).story().GetLevelStory()));
      co_await ctx_->Tap(help, "the help button after the plea");
      continue;
    }
    if (Button* pick = story_->ListChoice()) {
      Screenshots::Take(engine(), "story_list");
      ctx_->Doing("choosing a level on the story list");
      co_await ctx_->Tap(pick, "a level on the story list");
      continue;
    }
    if (Button* play = PlayButton()) {
      ctx_->Doing("starting the next level from the home screen");
      co_await ctx_->Tap(play, "Play on the home screen");
      continue;
    }
    co_await NextFrame{};
  }
}

}  // namespace rp
