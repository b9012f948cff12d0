/*
 * Passes one registry to the five functions declared below, in order from render to audio; being
 * declared here by hand, they must keep the same signatures where they are defined.
 */
#include "engine/component_registry.h"

namespace rp {

void RegisterRenderComponents(ComponentRegistry& registry);
void RegisterPhysicsComponents(ComponentRegistry& registry);
void RegisterUiComponents(ComponentRegistry& registry);
void RegisterAnimComponents(ComponentRegistry& registry);
void RegisterAudioComponents(ComponentRegistry& registry);

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterRenderComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterUiComponents(registry);
  RegisterAnimComponents(registry);
  RegisterAudioComponents(registry);
}

}  // namespace rp
