/*
 * Switches a background renderer on or off by setting its alpha, and when switching on first swaps
 * in the picture of the current story level, with both public methods sharing Apply and differing
 * only in the renderer, list and log name they pass.
 */
#include "core/character/back_ground_controller.h"

#include "core/flow/game_flow_hooks.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"

namespace rp {

void BackGroundController::ActiveBGGameplay(bool _active) { Apply(BGGameplay.get(), ListBGGameplay, _active, "BGGameplay"); }

void BackGroundController::ActiveBGStoryEnd(bool _active) { Apply(BGStoryEnd.get(), ListBGStoryEnd, _active, "BGStoryEnd"); }

void BackGroundController::Apply(SpriteRenderer* renderer, const std::vector<std::shared_ptr<Sprite>>& list, bool active,
                                 const char* what) {
  if (!renderer) {
    Log().error("BackGroundController: no {} renderer; the background cannot change", what);
    return;
  }
  if (active) {
    const int level = GameFlowHooks::Of(engine()).story().GetLevelStory();
    // Levels count from 1, so level 3 takes entry 2; level 0, a level past the list's end and an
    // empty entry go to the error branch.
    if (level >= 1 && size_t(level) <= list.size() && list[size_t(level) - 1]) {
      renderer->sprite = list[size_t(level) - 1];
    } else {
      // Showing the last picture beats showing nothing behind the character.
      Log().error("BackGroundController: no {} picture for level {} (the list has {}); the current one stays", what,
                  level, list.size());
    }
  }
  renderer->color = Color{1, 1, 1, active ? 1.f : 0.f};
}

}  // namespace rp
