#include "core/data/steps_make_up.h"

namespace rp {

namespace {

// A list that is missing or has no elements (a list of another shape is reported by the reading).
bool MissingOrEmpty(const DataNode& node) { return !node.present() || (node.json()->is_array() && node.json()->empty()); }

}  // namespace

void Step::Read(const DataNode& node, Step& out) {
  if (!node.IsObject()) return;
  const DataNode actions = node["ListActions"];
  // A step without actions never ends: the sequencer would wait for an action that is not there.
  if (MissingOrEmpty(actions)) {
    actions.Error("a step needs at least one action");
    return;
  }
  actions.ForEachElement([&](const DataNode& e) {
    TypeOfAction kind{};
    if (e.Read(kind)) out.ListActions.push_back(kind);
  });
}

void StepsMakeUp::Read(const DataNode& node, StepsMakeUp& out) {
  const DataNode steps = node["ListStepsMakeUp"];
  if (MissingOrEmpty(steps)) {
    steps.Error("a level needs at least one step");
    return;
  }
  steps.ReadList(out.ListStepsMakeUp, [](const DataNode& e, Step& s) { Step::Read(e, s); });
}

}  // namespace rp
