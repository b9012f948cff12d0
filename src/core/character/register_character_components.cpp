/*
 * Registers this folder's components by type name, each with a callback that fills its fields from
 * scene data through a FieldReader. The quoted field names are the keys looked up in that data, so
 * renaming one here means changing the data as well.
 */
#include "core/character/register_character_components.h"

#include "core/character/back_ground_controller.h"
#include "core/character/camera_handle.h"
#include "core/character/character_controller.h"
#include "core/character/detec_ipad_device.h"
#include "core/character/model.h"
#include "core/character/scale_bg.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace rp {

void RegisterCharacterComponents(ComponentRegistry& registry) {
  registry.Add<CameraHandle>("CameraHandle", [](CameraHandle& c, FieldReader& r) { r.Asset("zoomCameraData", c.zoomCameraData); });
  registry.Add<CharacterController>("CharacterController", [](CharacterController& c, FieldReader& r) {
    // Without its script the level cannot be played: say so against the character's own file.
    const nlohmann::json* script = r.Raw("stepsMakeUp");
    // The order of the tests matters: the pointer is checked before it is used, and is_string
    // comes before get_ref, which throws on another type. An absent key, a null and an empty
    // string all count as missing.
    if (!script || script->is_null() || (script->is_string() && script->get_ref<const std::string&>().empty()))
      r.Error("stepsMakeUp", "missing: the character has no level script, so its level cannot be played");
    else
      r.Asset("stepsMakeUp", c.stepsMakeUp);
    r.Object("container", c.container);
    r.Object("posTalk", c.posTalk);
  });
  registry.Add<Model>("Model", [](Model& c, FieldReader& r) { r.Object("container", c.container); });
  registry.Add<BackGroundController>("BackGroundController", [](BackGroundController& c, FieldReader& r) {
    r.AssetList("ListBGGameplay", c.ListBGGameplay);
    r.AssetList("ListBGStoryEnd", c.ListBGStoryEnd);
    r.ComponentRef("BGGameplay", c.BGGameplay);
    r.ComponentRef("BGStoryEnd", c.BGStoryEnd);
  });
  registry.Add<ScaleBG>("ScaleBG", [](ScaleBG& c, FieldReader& r) {
    r.Read("delay", c.delay);
    r.Read("isSprite", c.isSprite);
  });
  // Needs no field callback, because Awake finds the scaler and works out isTablet itself.
  registry.Add<DetecIpadDevice>("DetecIpadDevice");
}

}  // namespace rp
