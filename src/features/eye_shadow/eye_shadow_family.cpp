/*
 * Describes the eye-shadow brush and the eyeliner pen to the tool system: which template serves
 * each action kind, which components those templates may name, and whether a character can take
 * the tool. The check looks only at the character, never at the tool, and returns its findings as
 * a list, which is empty when nothing is wrong or the kind belongs to neither tool.
 */
#include "features/eye_shadow/eye_shadow_family.h"

#include <string>

#include "engine/game_object.h"
#include "features/eye_shadow/eye_liner.h"
#include "features/eye_shadow/eye_liner_handle.h"
#include "features/eye_shadow/eye_shadow.h"
#include "features/eye_shadow/eye_shadow_handle.h"
#include "features/eye_shadow/register_eye_shadow_components.h"

namespace rp {

std::vector<ToolFamily::KindTool> EyeShadowFamily::Tools() const {
  return {{TypeOfAction::BrushEyeShadow, "Templates/Tools/BrushEyeShadow"},
          {TypeOfAction::BrushEyeLiner, "Templates/Tools/BrushEyeLiner"}};
}

void EyeShadowFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterEyeShadowComponents(registry); }

namespace {

constexpr size_t kEyes = 2;

// The features of type F under the coordinator H of the character, when it has one.
template <class H, class F>
size_t EyesUnder(GameObject& character) {
  // Inactive objects are searched too, so hidden eyes count. Eyes outside the handle's object
  // don't, and without a handle the result is 0, which is reported like missing eyes.
  H* handle = character.GetComponentInChildren<H>(true);
  return handle ? handle->gameObject().template GetComponentsInChildren<F>(true).size() : 0;
}

}  // namespace

std::vector<ToolFamily::ToolProblem> EyeShadowFamily::CheckTool(TypeOfAction kind, GameObject&, GameObject& character) const {
  std::vector<ToolProblem> problems;
  if (kind == TypeOfAction::BrushEyeShadow) {
    const size_t eyes = EyesUnder<EyeShadowHandle, EyeShadow>(character);
    // One eye found gives a problem that names the count 1; two or more pass.
    if (eyes < kEyes)
      problems.push_back({"BrushEyeShadow", "", "the brush paints two eyes, and the character has " + std::to_string(eyes) +
                                                    " eye shadow(s) under an EyeShadowHandle"});
  } else if (kind == TypeOfAction::BrushEyeLiner) {
    const size_t eyes = EyesUnder<EyeLinerHandle, EyeLiner>(character);
    if (eyes < kEyes)
      problems.push_back({"BrushEyeLiner", "", "the pen lines two eyes, and the character has " + std::to_string(eyes) +
                                                   " liner(s) under an EyeLinerHandle"});
  }
  return problems;
}

}  // namespace rp
