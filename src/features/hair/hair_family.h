#pragma once
// HairFamily: the scissors and the hair. It brings the nose-hair scissors (Scissors), the
// hair scissors that cut a long beard and long hair (ScissorHairBeard) and the hair band
// (Tape), and plays the hairstyle pick (Hair) without a tool; its features are the pieces
// to cut, the loose, wet and taped-up hair, the band and the hairstyle. A resumed level
// finds the beard and long hair gone after the hair scissors, the hair wet after the
// shower and taped up after the band; a saved hairstyle is worn again by its pick.
#include "core/tools/tool_family.h"

namespace rp {

class HairFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "hair"; }
  std::vector<KindTool> Tools() const override;
  std::vector<TypeOfAction> KindsWithoutTool() const override { return {TypeOfAction::Hair}; }
  void RegisterComponents(ComponentRegistry& registry) const override;
  void ForceFinishAction(TypeOfAction kind, GameObject& character) const override;
  // The nose-hair scissors cut as many hairs as the face has at most; the hair scissors need
  // a beard and long hair with pieces they can reach; the band needs its place on the head.
  std::vector<ToolProblem> CheckTool(TypeOfAction kind, GameObject& tool, GameObject& character) const override;
  // A hairstyle pick needs the hairstyle feature to wear it.
  std::vector<ToolProblem> CheckWithoutTool(TypeOfAction kind, GameObject& character) const override;
};

}  // namespace rp
