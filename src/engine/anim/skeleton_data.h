#pragma once
// The clips of one animated rig, loaded from a JSON resource of our own format:
//   { "clips": { "open": {
//       "duration": 1.0,                       (default: the last key or event)
//       "events": [ { "time": 0.4, "name": "cream" } ],
//       "tracks": [
//         { "part": "Lid", "property": "rotation",
//           "keys": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": -30, "curve": "smooth" } ] },
//         { "part": "Lid/Shine", "property": "alpha", "keys": [ { "time": 0, "value": 1 } ] } ] } } }
// Properties and their values: "position" [x, y] or [x, y, z]; "rotation" degrees; "scale" a
// number or [x, y]; "color" "#RRGGBB[AA]" or [r, g, b, a]; "alpha" a number; "sprite" a
// sprite resource path; "active" true/false. Curves: "linear" (default), "step", "smooth".
// See AnimationClip for what the values mean. A malformed track or event is reported
// ("<file>: /clips/open/tracks/2/property: ...") and left out; the other clips still load.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip.h"

namespace rp {

class Resources;

class SkeletonData {
 public:
  static constexpr const char* kResourceKind = "skeleton";

  static std::shared_ptr<SkeletonData> LoadResource(Resources& res, const std::string& path, std::string& error);
  // Builds from a parsed tree; `source` names it in errors. Null (with `error`) only when
  // the tree has no "clips" object; smaller faults go to res.ReportError.
  static std::shared_ptr<SkeletonData> FromJson(Resources& res, const nlohmann::json& root, const std::string& source,
                                                std::string& error);

  // The clip of that name, or null.
  const AnimationClip* Find(const std::string& name) const;
  std::vector<std::string> clipNames() const;
  const std::string& source() const { return source_; }

 private:
  std::string source_;
  std::map<std::string, AnimationClip> clips_;
};

}  // namespace rp
