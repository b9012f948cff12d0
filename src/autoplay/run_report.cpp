/*
 * Keeps the running totals of a play session by comparing the current action with the one of the
 * frame before. While an action lasts, the kinds of other tools that come out are gathered; when
 * it ends they are either counted with it or dropped. Completed levels are the manager's count
 * less its value at the start.
 */
#include "autoplay/run_report.h"

#include "album/album_manager.h"
#include "core/save/user_data.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool.h"
#include "core/tools/tool_box_manager.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace rp {

RunReport* RunReport::Attach(Engine& engine) {
  GameObject* object = engine.scene().CreateObject("[RunReport]");
  object->dontDestroyOnLoad = true;
  return object->AddComponent<RunReport>();
}

void RunReport::Awake() {
  const GameManager* manager = GameManager::Existing();
  // With 3 makeovers done at the start and 5 now, the report shows 2.
  startCount_ = manager ? manager->CNT_PLAY_DONE() : 0;
}

void RunReport::Update() {
  ++frames_;
  const std::optional<ActionKey> now = CurrentAction(engine());
  if (now == current_) {
    NoteToolOut();
    return;
  }
  // Going from one action to another completes the first. Going from an action to none completes
  // it only if the makeover is over, so a level left halfway adds nothing.
  if (current_ && (now || MakeoverOver())) {
    kinds_.insert(std::string(ToString(current_->kind)));
    for (TypeOfAction kind : toolsOut_) kinds_.insert(std::string(ToString(kind)));
  }
  // Cleared in both cases, so that tools of an abandoned action are not credited to the next one.
  toolsOut_.clear();
  current_ = now;
}

// Runs on each frame the action stays the same; the set keeps a kind once however long its tool is
// out.
void RunReport::NoteToolOut() {
  const ToolBoxManager* box = current_ ? ToolBoxManager::Existing() : nullptr;
  const Tool* tool = box ? dynamic_cast<const Tool*>(box->curToolSpawn()) : nullptr;
  if (tool && tool->_typeAction != TypeOfAction::None && tool->_typeAction != current_->kind)
    toolsOut_.insert(tool->_typeAction);
}

int RunReport::levelsCompleted() const {
  const GameManager* manager = GameManager::Existing();
  return manager ? manager->CNT_PLAY_DONE() - startCount_ : 0;
}

AutoplayResult RunReport::Result(int errors) const {
  AutoplayResult r;
  r.levelsCompleted = levelsCompleted();
  r.coins = UserData::MONEY(const_cast<RunReport*>(this)->engine());
  if (const AlbumManager* album = AlbumManager::Existing()) r.albumPhotos = album->countItemAlbum;
  r.frames = frames_;
  r.errors = errors;
  r.kinds = kinds_;
  return r;
}

}  // namespace rp
