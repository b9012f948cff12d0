/*
 * Ties template field names to the members of the two components; a name changed here must change
 * in the templates as well.
 */
#include "core/sequencer/register_sequencer_components.h"

#include "core/data/so_sound.h"
#include "core/sequencer/game_manager.h"
#include "core/sequencer/target_frame_rate.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/template.h"

namespace rp {

void RegisterSequencerComponents(ComponentRegistry& registry) {
  registry.Add<GameManager>("GameManager", [](GameManager& c, FieldReader& r) {
    r.Asset("dataSound", c.dataSound);
    // The order in the template is the order of play: GameManager takes the first entry as level
    // 1.
    r.AssetList("ListCharacter", c.ListCharacter);
    r.AssetList("ListCharacterBonus", c.ListCharacterBonus);
  });
  registry.Add<TargetFrameRate>("TargetFrameRate", [](TargetFrameRate& c, FieldReader& r) {
    r.Read("framerateTarget", c.framerateTarget);
  });
}

}  // namespace rp
