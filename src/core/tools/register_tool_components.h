#pragma once
// Registers the tool framework's components that templates place (the tool box and the
// movement parts of the tools) with their template fields. The tools themselves register
// with their own features.
#include "core/data/type_of_action.h"

namespace rp {

class ComponentRegistry;
class FieldReader;
class Tool;

void RegisterToolComponents(ComponentRegistry& registry);

// Reads a Tool's own template field ("_typeAction", by name or number), for the loaders of
// concrete tools.
void LoadToolFields(Tool& tool, FieldReader& r);

// Reads an action kind written by name ("StickAcne") or stored number; a value that is
// neither logs the file and key and keeps `out`.
void ReadTypeOfAction(FieldReader& r, const char* key, TypeOfAction& out);

}  // namespace rp
