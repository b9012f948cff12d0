#include "core/data/steps_make_up.h"

namespace rp {

void Step::Read(const DataNode& node, Step& out) {
  if (!node.IsObject()) return;
  node["ListActions"].ForEachElement([&](const DataNode& e) {
    TypeOfAction kind{};
    if (e.Read(kind)) out.ListActions.push_back(kind);
  });
}

void StepsMakeUp::Read(const DataNode& node, StepsMakeUp& out) {
  node["ListStepsMakeUp"].ReadList(out.ListStepsMakeUp, [](const DataNode& e, Step& s) { Step::Read(e, s); });
}

}  // namespace rp
