#pragma once
// Puts the salon into the game: its component types, and the screens' hooks (the room
// behind home, the salon button, the upgrade badge, the percentage in every payout).
namespace rp {

class Engine;

void InstallDecor(Engine& engine);

}  // namespace rp
