/*
 * Builds the template paths for the makeup hints and creates a hint hidden under the layer it
 * belongs to. A failure is logged and gives null, so painting can continue without the outline.
 */
#include "features/eye_shadow/eye_hint.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/template.h"

namespace rp {

// Ids and strokes count from 0 in code but from 1 in the path: level 2, right eye, id 0, stroke 1
// gives "Suggest/2/EyeShadowRight/1/2".
std::string EyeHint::EyeShadowPath(int level, bool isRight, int id, int stroke) {
  return "Suggest/" + std::to_string(level) + "/EyeShadow" + (isRight ? "Right/" : "Left/") + std::to_string(id + 1) +
         "/" + std::to_string(stroke + 1);
}

std::string EyeHint::EyeLinerPath(int level, int id) {
  return "Suggest/" + std::to_string(level) + "/EyeLiner/" + std::to_string(id + 1);
}

GameObject* EyeHint::Create(Engine& engine, const std::string& path, Transform& layer, bool isRight, const char* what) {
  std::string error;
  const std::shared_ptr<Template> tmpl = engine.resources().TryLoad<Template>(path, &error);
  GameObject* hint = tmpl ? Instantiate(engine, *tmpl, &layer) : nullptr;
  if (!hint) {
    // An empty error text means the template loaded but could not be instantiated, hence "not
    // built".
    Log().error("{}: {} ({}); the stroke goes on without a hint", what, path, error.empty() ? "not built" : error);
    return nullptr;
  }
  const Vec3 p = hint->transform().localPosition();
  // The authored z is replaced by the side's depth; x and y stay.
  hint->transform().SetLocalPosition({p.x, p.y, isRight ? kDepth : -kDepth});
  hint->SetActive(false);
  return hint;
}

}  // namespace rp
