/*
 * Registers the album's component types and fills two screen hooks, which look the UI up when
 * called, not when installed.
 */
#include "album/install_album.h"

#include "album/album_panel.h"
#include "album/register_album_components.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void InstallAlbum(Engine& engine) {
  RegisterAlbumComponents(engine.Service<ComponentRegistry>());
  ScreenHooks& hooks = ScreenHooks::Of(engine);
  hooks.openAlbum = [] {
    if (UIManager* ui = UIManager::Existing()) ui->ActiveAlbumPanel(true);
  };
  hooks.spawnAlbumItems = [] {
    UIManager* ui = UIManager::Existing();
    // Without a UI, a panel object or an AlbumPanel in it, the hook does nothing.
    GameObject* panel = ui ? ui->AlbumPanel() : nullptr;
    if (AlbumPanel* album = panel ? panel->GetComponentInChildren<AlbumPanel>(true) : nullptr) album->SpawnNewItems();
  };
}

}  // namespace rp
