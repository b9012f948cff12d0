#pragma once
// Everything the game adds to the engine at start-up: its tool families, its component
// types in the template registry, and for --validate which content files are which data
// assets.
namespace rp {

// The scene the game opens at start; everything else is reached from it.
inline constexpr const char* kMainScene = "Scenes/Main";

class ContentValidator;
class Engine;

// Adds the tool families, one line each, with how the built-in player plays them. A new
// family is a folder of src/features/ (and src/autoplay/) plus its line here.
void AddToolFamilies(Engine& engine);
// Registers every game component type (the engine's own are registered by the engine) and
// adds the tool families.
void RegisterGame(Engine& engine);
// Tells the validator the data-asset type of each content path pattern, the scene the game
// opens, and that every story level must be playable to its end.
void RegisterGameContent(ContentValidator& validator);

}  // namespace rp
