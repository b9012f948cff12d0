#pragma once
// BrowsLashesFamily: new brows, false lashes and mascara. It brings the brow brush
// (BrushEyebrow), the lash tweezers (EyeLash, which bring out the lash brush of
// StrokeEyeLash themselves) and the mascara wand (Mascara); its features are the brows,
// which the shaving family's razor shaves first, the lashes and the mascara. A resumed
// level finds the untidy brows gone after the razor; the new brows, lashes and mascara come
// back as the saved picks.
#include "core/tools/tool_family.h"

namespace rp {

class BrowsLashesFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "brows_lashes"; }
  std::vector<KindTool> Tools() const override;
  void RegisterComponents(ComponentRegistry& registry) const override;
  void ForceFinishAction(TypeOfAction kind, GameObject& character) const override;
};

}  // namespace rp
