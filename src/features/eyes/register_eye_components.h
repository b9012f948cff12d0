#pragma once
// Registers the eye features and the lens tools that templates place, with their template
// fields: EyeHandle, EyeOpen, EyeClose, EyeCloseHandle, Eye, LenBox, Len.
namespace rp {

class ComponentRegistry;

void RegisterEyeComponents(ComponentRegistry& registry);

}  // namespace rp
