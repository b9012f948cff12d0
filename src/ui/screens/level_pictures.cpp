/*
 * Turns a level number, or a fixed list of panel names, into the resource paths of the pictures to
 * be drawn, and hands them to the engine's preloader. The paths gather in sets, so a picture found
 * in several places goes into the set once. A missing manager, panel or character is skipped, and
 * the list is just shorter.
 */
#include "ui/screens/level_pictures.h"

#include <set>

#include "core/character/back_ground_controller.h"
#include "core/data/data_paths.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/picture_paths.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "ui/screens/ui_manager.h"

namespace rp {

namespace {

// Levels count from 1 and the list from 0, so level 3 reads entry 2. Level 0, a level past the end
// and an empty entry add nothing; without the lower bound, level 0 would wrap to a huge index.
void AddPictureOfLevel(const std::vector<std::shared_ptr<Sprite>>& list, int _level, std::set<std::string>& out) {
  if (_level >= 1 && size_t(_level) <= list.size() && list[size_t(_level) - 1]) out.insert(list[size_t(_level) - 1]->name());
}

}  // namespace

std::vector<std::string> LevelPicturePaths(Engine& engine, int _level) {
  Resources& res = engine.resources();
  std::set<std::string> pictures, visited;
  GameManager* game = GameManager::Instance();
  if (game && _level >= 1 && size_t(_level) <= game->ListCharacter.size())
    if (const auto& character = game->ListCharacter[size_t(_level) - 1])
      CollectPicturePaths(res, character->root(), pictures, visited);
  // The level's data (option lists, step pictures): every file of its folder.
  for (const std::string& file : res.ListFiles(DataPaths::LevelFolder(_level), ".json")) {
    // The character's walk above was given the same set, so a file already recorded there is not
    // loaded again.
    if (!visited.insert(file).second) continue;
    std::string error;
    if (auto json = res.LoadJson(file, error)) CollectPicturePaths(res, *json, pictures, visited);
  }
  if (BackGroundController* backgrounds = BackGroundController::Instance()) {
    AddPictureOfLevel(backgrounds->ListBGGameplay, _level, pictures);
    AddPictureOfLevel(backgrounds->ListBGStoryEnd, _level, pictures);
  }
  if (UIManager* ui = UIManager::Existing())
    for (const char* panel : {"MakeUpPanel", "DoneStepPanel", "TakePhotoPanel", "EndMakeUpPanel"})
      if (GameObject* go = ui->Panel(panel)) CollectPicturePaths(*go, pictures);
  return {pictures.begin(), pictures.end()};
}

std::vector<std::string> HomeScreensPicturePaths() {
  std::set<std::string> pictures;
  if (UIManager* ui = UIManager::Existing())
    for (const char* panel : {"HomePanel", "TransitionPanel", "DecorPanel", "AlbumPanel"})
      if (GameObject* go = ui->Panel(panel)) CollectPicturePaths(*go, pictures);
  return {pictures.begin(), pictures.end()};
}

// Adds to what the preloader holds instead of replacing it, unlike the two functions below.
void PreloadHomeScreens(Engine& engine) { engine.preload().PreloadMore(HomeScreensPicturePaths()); }

void PreloadScreensAfterLevel(Engine& engine) {
  std::vector<std::string> paths = HomeScreensPicturePaths();
  GameManager* game = GameManager::Instance();
  UIManager* ui = UIManager::Existing();
  std::set<std::string> pictures, visited;
  if (GameObject* panel = ui ? ui->Panel("EndMakeUpPanel") : nullptr) CollectPicturePaths(*panel, pictures);
  // The question is put for one more than the finished count: with 4 levels done it asks about 5.
  if (game && ui && game->IsTurnBonusLevelAfter(game->CNT_PLAY_DONE() + 1)) {
    if (GameObject* panel = ui->BonusLevelPanel()) CollectPicturePaths(*panel, pictures);
    if (const auto& character = game->GetCharcterBonus()) CollectPicturePaths(engine.resources(), character->root(), pictures, visited);
  }
  paths.insert(paths.end(), pictures.begin(), pictures.end());
  // The level's own pictures are no longer kept: what is not on screen now goes.
  engine.preload().Preload(paths);
}

// The list is built before this returns, level files read included; only the pictures load in the
// background.
std::shared_ptr<const PicturePreload::Job> PreloadLevel(Engine& engine, int _level, std::function<void()> done) {
  return engine.preload().Preload(LevelPicturePaths(engine, _level), std::move(done));
}

}  // namespace rp
