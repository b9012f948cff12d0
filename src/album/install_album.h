#pragma once
// Puts the album into the game: its component types and the screens' hooks (the home
// screen's album button, the items made while loading).
namespace rp {

class Engine;

void InstallAlbum(Engine& engine);

}  // namespace rp
