#pragma once
// Puts the bonus challenge into the game: its component types and the end screen's way into
// it.
namespace rp {

class Engine;

void InstallBonus(Engine& engine);

}  // namespace rp
