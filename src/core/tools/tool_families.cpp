/*
 * Keeps the families in a list and answers by walking it in the order they were added. Template
 * requests go through ToolFamilyOf, so the first family that claims a kind wins, while
 * ForceFinishAction reaches the whole list.
 */
#include "core/tools/tool_families.h"

#include "core/tools/tool_family.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace rp {

ToolFamilies& ToolFamilies::Of(Engine& engine) { return engine.Service<ToolFamilies>(); }

void ToolFamilies::Add(std::unique_ptr<ToolFamily> family, ComponentRegistry& registry) {
  // Checked before the family joins the list, so it cannot be reported as its own rival. A
  // duplicate kind is only logged: the family is still added, and its later place keeps it from
  // being picked for that kind.
  for (const ToolFamily::KindTool& tool : family->Tools()) {
    if (const ToolFamily* owner = ToolFamilyOf(tool.kind))
      Log().error("tool families: \"{}\" and \"{}\" both bring the tool of {}; the tool of \"{}\" is kept", owner->Name(),
                  family->Name(), ToString(tool.kind), owner->Name());
  }
  family->RegisterComponents(registry);
  families_.push_back(std::move(family));
}

const ToolFamily* ToolFamilies::ToolFamilyOf(TypeOfAction kind) const {
  for (const auto& family : families_)
    if (family->BringsTool(kind)) return family.get();
  return nullptr;
}

std::shared_ptr<Template> ToolFamilies::ToolTemplate(Engine& engine, TypeOfAction kind) const {
  const ToolFamily* family = ToolFamilyOf(kind);
  return family ? family->ToolTemplate(engine, kind) : nullptr;
}

bool ToolFamilies::Serves(TypeOfAction kind) const {
  for (const auto& family : families_)
    if (family->Serves(kind)) return true;
  return false;
}

void ToolFamilies::ForceFinishAction(TypeOfAction kind, GameObject& character) const {
  for (const auto& family : families_) family->ForceFinishAction(kind, character);
}

}  // namespace rp
