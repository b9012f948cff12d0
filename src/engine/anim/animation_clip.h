#pragma once
// One named clip of a rig: keyframed tracks on parts (child objects by path from the rig's
// root), named events at times, and a duration. Values are relative to the part's setup
// pose (the pose it had when the rig first played): a position is an offset, a rotation
// degrees about z added to the setup rotation, a scale factors of the setup scale, a colour
// or an alpha factors of the part's slot colour; a sprite or an active flag replaces the
// part's own. Between keys a value moves by the earlier key's curve.
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace rp {

class Sprite;

class AnimationClip {
 public:
  enum class Property { Position, Rotation, Scale, Color, Alpha, Sprite, Active };
  enum class Curve { Linear, Step, Smooth };

  struct Key {
    float time = 0;
    Curve curve = Curve::Linear;  // how the value moves on to the next key
    Vec3 vector;                  // position offset, scale factors; rotation and alpha in x
    rp::Color color;
    std::shared_ptr<rp::Sprite> sprite;
    bool active = true;
  };
  struct Track {
    std::string part;  // child path from the rig's root ("" is the root)
    Property property = Property::Position;
    std::vector<Key> keys;  // at least one, sorted by time
  };
  struct Event {
    float time = 0;
    std::string name;
  };
  // Where a time falls between two keys: the earlier key, the later one and the eased
  // fraction between them (a and b are the same key before the first or after the last).
  struct Span {
    const Key* a;
    const Key* b;
    float f;
  };

  std::string name;
  float duration = 0;
  std::vector<Track> tracks;
  std::vector<Event> events;  // sorted by time

  static Span Locate(const std::vector<Key>& keys, float time);
};

}  // namespace rp
