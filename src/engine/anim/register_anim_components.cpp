/*
 * Reads a SkeletonAnimation's authored fields, taking the skeleton and the clip name first so that
 * the name can be checked against the clips.
 */
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/component_registry.h"

namespace rp {

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.Add<SkeletonAnimation>("SkeletonAnimation", [](SkeletonAnimation& a, FieldReader& r) {
    r.Asset("skeletonData", a.skeletonData);
    r.Read("animationName", a.animationName);
    r.Read("loop", a.loop);
    r.Read("timeScale", a.timeScale);
    if (!a.animationName.empty() && a.skeletonData && !a.skeletonData->Find(a.animationName)) {
      r.Error("animationName", "no clip \"" + a.animationName + "\" in " + a.skeletonData->source());
      // With the name emptied, Awake starts nothing and the fault is not logged again there.
      a.animationName.clear();
    }
  });
}

}  // namespace rp
