#include "features/eyes/eyes_family.h"

#include "features/eyes/register_eye_components.h"

namespace rp {

std::vector<ToolFamily::KindTool> EyesFamily::Tools() const {
  return {{TypeOfAction::Len, "Templates/Tools/LenBox"}};
}

void EyesFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterEyeComponents(registry); }

}  // namespace rp
