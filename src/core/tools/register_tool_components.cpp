/*
 * Tells the component registry which tool parts exist and which template keys fill their fields.
 * ReadTypeOfAction does the shared parsing of action kinds, for the tool box's field here and,
 * through LoadToolFields, for a tool's own kind.
 */
#include "core/tools/register_tool_components.h"

#include <string>

#include "core/tools/move_tool_end.h"
#include "core/tools/move_tool_make_up.h"
#include "core/tools/move_tool_when_spawn.h"
#include "core/tools/rotate_tool_make_up.h"
#include "core/tools/tool.h"
#include "core/tools/tool_box_manager.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/json_decode.h"
#include "engine/template.h"

namespace rp {

void ReadTypeOfAction(FieldReader& r, const char* key, TypeOfAction& out) {
  const nlohmann::json* j = r.Raw(key);
  // A missing or null key is no error; the field keeps its default.
  if (!j || j->is_null()) return;
  if (j->is_string()) {
    const std::string& name = j->get_ref<const std::string&>();
    if (auto kind = TypeOfActionFromName(name)) out = *kind;
    else r.Error(key, "no action kind named \"" + name + "\"");
  } else if (j->is_number_integer()) {
    const long long number = j->get<long long>();
    // The range is tested before narrowing to int, so 4294967297 is rejected instead of wrapping
    // to 1.
    auto kind = number >= 0 && number < kTypeOfActionCount ? TypeOfActionFromInt(int(number)) : std::nullopt;
    if (kind) out = *kind;
    else r.Error(key, "no action kind numbered " + std::to_string(number));
  } else {
    r.Error(key, ExpectedText("an action kind name or number", *j));
  }
}

void LoadToolFields(Tool& tool, FieldReader& r) { ReadTypeOfAction(r, "_typeAction", tool._typeAction); }

void RegisterToolComponents(ComponentRegistry& registry) {
  registry.Add<ToolBoxManager>("ToolBoxManager", [](ToolBoxManager& c, FieldReader& r) {
    r.Object("posSpawnToolMakeUp", c.posSpawnToolMakeUp);
    r.Object("posSpawnBox", c.posSpawnBox);
    r.Object("posEndBox", c.posEndBox);
    ReadTypeOfAction(r, "toolTest", c.toolTest);
  });
  // No field loader is given, so templates leave the fly-in time at its 0.75-second default.
  registry.Add<MoveToolWhenSpawn>("MoveToolWhenSpawn");
  registry.Add<MoveToolEnd>("MoveToolEnd", [](MoveToolEnd& c, FieldReader& r) { r.Read("timeMove", c.timeMove); });
  // The drag's fields are its running state; templates only switch it on or off.
  registry.Add<MoveToolMakeUp>("MoveToolMakeUp");
  registry.Add<RotateToolMakeUp>("RotateToolMakeUp", [](RotateToolMakeUp& c, FieldReader& r) {
    // This is the authored value; the component's Awake quarters it, so 60 in a template leans the
    // tool 15 degrees at the view's edge.
    r.Read("maxRotate", c.maxRotate);
  });
}

}  // namespace rp
