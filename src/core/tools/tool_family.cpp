/*
 * Supplies the lookups over the lists a family declares through Tools and KindsWithoutTool, plus
 * empty defaults for the optional hooks. Filling in the two lists is enough for ToolTemplate,
 * BringsTool and Serves to agree.
 */
#include "core/tools/tool_family.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/template.h"

namespace rp {

std::shared_ptr<Template> ToolFamily::ToolTemplate(Engine& engine, TypeOfAction kind) const {
  for (const KindTool& tool : Tools())
    if (tool.kind == kind) return engine.resources().Load<Template>(tool.toolTemplate);
  return nullptr;
}

void ToolFamily::ForceFinishAction(TypeOfAction, GameObject&) const {}

std::vector<ToolFamily::ToolProblem> ToolFamily::CheckTool(TypeOfAction, GameObject&, GameObject&) const { return {}; }

std::vector<ToolFamily::ToolProblem> ToolFamily::CheckWithoutTool(TypeOfAction, GameObject&) const { return {}; }

bool ToolFamily::BringsTool(TypeOfAction kind) const {
  // Tools() returns a new vector at each call, so it is stored first: begin and end must belong to
  // the same one.
  const std::vector<KindTool> tools = Tools();
  return std::any_of(tools.begin(), tools.end(), [kind](const KindTool& t) { return t.kind == kind; });
}

bool ToolFamily::Serves(TypeOfAction kind) const {
  const std::vector<TypeOfAction> others = KindsWithoutTool();
  return BringsTool(kind) || std::find(others.begin(), others.end(), kind) != others.end();
}

}  // namespace rp
