#pragma once
// InstallStory: puts the story into a game at start-up: the screens' ways into it
// (ScreenHooks: a level's story, the story list) and the help-her panel behind
// HelpHerPanelHook, each reached when first asked for. Call once per engine, after
// registering the game's components.
namespace rp {

class Engine;

void InstallStory(Engine& engine);

}  // namespace rp
