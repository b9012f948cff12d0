#pragma once
// The pictures a story level shows, loaded ahead of it: while a transition covers the
// screen (the loading bar of a first launch, the fade after the start button) the level's
// character, its option and step pictures, its backgrounds and the makeover screen's own
// pictures load off the main thread (PicturePreload), so that bringing the level up under
// the curtain costs no long frame. So do the screens that come next, each loaded by the
// screen before it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/picture_preload.h"

namespace rp {

class Engine;

// The resource paths of the pictures of story level `_level` (1-based).
std::vector<std::string> LevelPicturePaths(Engine& engine, int _level);
// Starts loading them; `done` runs on the main thread when all are in.
std::shared_ptr<const PicturePreload::Job> PreloadLevel(Engine& engine, int _level, std::function<void()> done = {});
// The pictures of the home screen, the curtain on the way to it and the screens it opens
// in one tap (the salon, the album), loaded ahead while home is up, or on its way, so that
// opening them costs no long frame.
std::vector<std::string> HomeScreensPicturePaths();
void PreloadHomeScreens(Engine& engine);
// What comes after a level's end screen, loaded while it is up: the bonus level when its
// turn comes next (its screens and its character), and home with its screens. It takes
// the place of the level's set, so call it once the end screen has been drawn: the level's
// pictures not on screen then are let go.
void PreloadScreensAfterLevel(Engine& engine);

}  // namespace rp
