#pragma once
// Everything the game adds to the engine at start-up: its tool families, its component
// types in the template registry, and for --validate which content files are which data
// assets.
namespace rp {

class ContentValidator;
class Engine;

// Adds the tool families, one line each, with how the built-in player plays them. A new
// family is a folder of src/features/ (and src/autoplay/) plus its line here.
void AddToolFamilies(Engine& engine);
// Registers every game component type (the engine's own are registered by the engine) and
// adds the tool families.
void RegisterGame(Engine& engine);
// Tells the validator the data-asset type of each content path pattern.
void RegisterGameContent(ContentValidator& validator);

}  // namespace rp
