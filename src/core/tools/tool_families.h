#pragma once
// ToolFamilies: the tool families of one engine, in the order the game added them. The tool
// box asks it for the template of each action's tool, the character for the restore of a
// skipped action, and the game registers every family's component types through it. One
// family brings the tool of a kind: a second claim is refused and logged.
#include <memory>
#include <vector>

#include "core/data/type_of_action.h"

namespace rp {

class ComponentRegistry;
class Engine;
class GameObject;
class Template;
class ToolFamily;

class ToolFamilies {
 public:
  // The families of `engine` (empty until the game adds them).
  static ToolFamilies& Of(Engine& engine);

  // Adds a family and registers its component types in `registry`.
  void Add(std::unique_ptr<ToolFamily> family, ComponentRegistry& registry);

  // The family that brings the tool of `kind`, or null.
  const ToolFamily* ToolFamilyOf(TypeOfAction kind) const;
  // The template of the tool of `kind`, or null when no family brings one.
  std::shared_ptr<Template> ToolTemplate(Engine& engine, TypeOfAction kind) const;
  // True when some family plays `kind`, with a tool or without.
  bool Serves(TypeOfAction kind) const;
  // Every family, for a resumed level skipping an action of `kind`, in the order added.
  void ForceFinishAction(TypeOfAction kind, GameObject& character) const;

  const std::vector<std::unique_ptr<ToolFamily>>& all() const { return families_; }

 private:
  std::vector<std::unique_ptr<ToolFamily>> families_;
};

}  // namespace rp
