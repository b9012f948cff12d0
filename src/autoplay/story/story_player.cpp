/*
 * Finds what the story screens currently offer and taps through their lines. The three finders
 * only look at the scene and return null when nothing is ready, while TapLine does the pressing.
 * TapLine also keeps the per-level line count that names screenshots and progress messages.
 */
#include "autoplay/story/story_player.h"

#include <string>

#include "autoplay/play_context.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/save_progress_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "story/help_her_panel.h"
#include "story/story_select_item.h"
#include "story/story_select_panel.h"
#include "story/text_controller.h"
#include "story/text_help_her.h"

namespace rp {

TextController* StoryPlayer::WaitingLine() const {
  // TextHelpHer is a kind of TextController but is left out here, so the plea is not taken for an
  // ordinary line.
  for (TextController* line : ctx_.engine().scene().FindObjectsOfType<TextController>())
    if (!dynamic_cast<TextHelpHer*>(line) && line->canSkip && !line->continued()) return line;
  return nullptr;
}

Routine StoryPlayer::TapLine(Ref<TextController> line) {
  if (!line) co_return;
  const int level = GameFlowHooks::Of(ctx_.engine()).story().GetLevelStory();
  // The count restarts when the level changes, so the first line read on level 2 is saved as
  // "story_2_line_1".
  if (level != linesLevel_) {
    linesLevel_ = level;
    linesRead_ = 0;
  }
  Screenshots::Take(ctx_.engine(), "story_" + std::to_string(level) + "_line_" + std::to_string(++linesRead_));
  const RectTransform* rect = line->gameObject().GetComponent<RectTransform>();
  // A line without a RectTransform is tapped at the middle of the screen.
  const Vec2 at = rect ? PlayContext::ScreenCentre(*rect) : ctx_.screenSize() * 0.5f;
  ctx_.finger().Press(at);
  // Press and release fall in different frames, so the game gets a frame in which the finger is
  // down.
  co_await NextFrame{};
  ctx_.finger().Release();
  co_await NextFrame{};
  ctx_.Progress("read story line " + std::to_string(linesRead_) + " of level " + std::to_string(level));
}

Button* StoryPlayer::HelpButton() const {
  HelpHerPanel* panel = ctx_.engine().scene().FindObjectOfType<HelpHerPanel>();
  Button* help = panel ? panel->btnHelpHer.get() : nullptr;
  return ctx_.Tappable(help) ? help : nullptr;
}

Button* StoryPlayer::ListChoice() const {
  StorySelectPanel* list = ctx_.engine().scene().FindObjectOfType<StorySelectPanel>();
  if (!list || (list->group && !list->group->interactable)) return nullptr;
  const SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  StorySelectItem* first = nullptr;
  StorySelectItem* unfinished = nullptr;
  for (StorySelectItem* item : list->gameObject().GetComponentsInChildren<StorySelectItem>()) {
    if (!first || item->_idLevel < first->_idLevel) first = item;
    // Without a save no level counts as done, and the lowest id is picked.
    const bool done = save && save->GetProgressMakeUp(item->_idLevel) == 100;
    if (!done && (!unfinished || item->_idLevel < unfinished->_idLevel)) unfinished = item;
  }
  // With levels 1 and 2 at 100, 3 at 40 and 4 at 0, this picks 3; with all at 100 it falls back to
  // 1. Ids are compared, so the order of the children does not matter.
  StorySelectItem* pick = unfinished ? unfinished : first;
  Button* play = pick ? pick->buttonRef.get() : nullptr;
  return ctx_.Tappable(play) ? play : nullptr;
}

}  // namespace rp
