#pragma once
// ToolFamily: one family of tools and the face features they work on (the acne family: the
// acne stick, the nose-strip brush, pimples, blackheads and nose hairs). A family registers
// its component types, names the tool template of every action kind it brings a tool for,
// and brings its own features to their finished look when a resumed level skips actions
// that were already done. The game lists its families once (ToolFamilies); the core asks
// them and knows none by name.
#include <memory>
#include <string>
#include <vector>

#include "core/data/type_of_action.h"

namespace rp {

class ComponentRegistry;
class Engine;
class GameObject;
class Template;

class ToolFamily {
 public:
  // An action kind the family brings a tool for, and the resource path of its template.
  struct KindTool {
    TypeOfAction kind;
    const char* toolTemplate;
  };

  // Why a tool of the family cannot finish its action on a level's character: the field of
  // the tool's component at fault and what is wrong with it.
  struct ToolProblem {
    std::string component;  // the component type in the tool's template ("AcneStick")
    std::string field;      // its field ("countAcne")
    std::string what;       // "waits for 5 pimples, the character has 3"
  };

  virtual ~ToolFamily() = default;

  // The family's name in logs ("acne").
  virtual const char* Name() const = 0;
  // The kinds whose tool the family brings.
  virtual std::vector<KindTool> Tools() const { return {}; }
  // Kinds the family plays without a tool: the action is done on the face itself (glasses
  // swiped off) or by a pick alone (a hairstyle).
  virtual std::vector<TypeOfAction> KindsWithoutTool() const { return {}; }
  // Adds the family's component types to the template registry.
  virtual void RegisterComponents(ComponentRegistry& registry) const = 0;
  // The template of the tool for `kind`, or null when the family brings none (or it does not
  // load, which the resources log). Loads the template Tools() names.
  virtual std::shared_ptr<Template> ToolTemplate(Engine& engine, TypeOfAction kind) const;
  // A resumed level skips an action of `kind`: brings this family's features under
  // `character` to the look they have once such an action is done, whichever family plays
  // the kind (the acne family's nose hairs are trimmed by the scissors). Kinds that leave
  // the family's features as they are do nothing.
  virtual void ForceFinishAction(TypeOfAction kind, GameObject& character) const;
  // For the content check: what keeps the family's tool of `kind` from finishing on
  // `character` (an acne stick that waits for more pimples than the face has). Both are
  // built from their templates and not woken, so only authored fields are set. None by
  // default.
  virtual std::vector<ToolProblem> CheckTool(TypeOfAction kind, GameObject& tool, GameObject& character) const;
  // For the content check: what keeps the family from playing `kind` without a tool on
  // `character` (glasses to swipe off on a face that has none). The problem's component is
  // a component type of the character's template. None by default.
  virtual std::vector<ToolProblem> CheckWithoutTool(TypeOfAction kind, GameObject& character) const;

  // True when the family brings the tool of `kind`.
  bool BringsTool(TypeOfAction kind) const;
  // True when the family plays `kind`, with a tool or without.
  bool Serves(TypeOfAction kind) const;
};

}  // namespace rp
