#pragma once
// Registers the character and camera components that templates place (the camera handle,
// the level character, the finished-look model, the backgrounds and their scaling, the
// tablet detection) with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterCharacterComponents(ComponentRegistry& registry);

}  // namespace rp
