/*
 * Turns a JSON tree of clips into AnimationClips that can be looked up by name. LoadResource reads
 * the file and hands the tree to FromJson, which runs one ClipParser per clip. The parser goes
 * down through tracks, keys and values and passes along the path of the spot it is at, so that a
 * fault names its exact place. A track, key or event that fails reports the fault itself and comes
 * back empty, and the caller adds no message of its own. Playback relies on the time order
 * established here.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <optional>

#include "engine/json_decode.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"

namespace rp {

namespace {

using Json = nlohmann::json;

struct NamedProperty {
  const char* name;
  AnimationClip::Property property;
};
// The spellings accepted for a track's property. A new property needs a row here, a case in
// ReadValue to decode it and one in SkeletonAnimation::ApplyPose to show it.
constexpr NamedProperty kProperties[] = {
    {"position", AnimationClip::Property::Position}, {"rotation", AnimationClip::Property::Rotation},
    {"scale", AnimationClip::Property::Scale},       {"color", AnimationClip::Property::Color},
    {"alpha", AnimationClip::Property::Alpha},       {"sprite", AnimationClip::Property::Sprite},
    {"active", AnimationClip::Property::Active},
};

// The match is exact and case-sensitive; ParseKey reports an empty result as a fault.
std::optional<AnimationClip::Curve> CurveNamed(const std::string& name) {
  if (name == "linear") return AnimationClip::Curve::Linear;
  if (name == "step") return AnimationClip::Curve::Step;
  if (name == "smooth") return AnimationClip::Curve::Smooth;
  return std::nullopt;
}

// Null covers both a node that is no object and an absent key, so callers can probe a node without
// checking its type first. The pointer leads into the node and is valid only as long as the node
// is.
const Json* Member(const Json& node, const char* key) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  return it == node.end() ? nullptr : &*it;
}

// Reads one clip, reporting faults at their JSON path; bad tracks and events are left out.
class ClipParser {
 public:
  ClipParser(Resources& res, std::string source, std::string path) : res_(res), source_(std::move(source)), path_(std::move(path)) {}

  AnimationClip Parse(const std::string& name, const Json& node) {
    AnimationClip clip;
    clip.name = name;
    // A clip that is no object still comes back as a named clip with no tracks and a duration of
    // 0, so Find will return it.
    if (!node.is_object()) {
      Report("", ExpectedText("an object", node));
      return clip;
    }
    // The latest key or event so far. With a last key at 0.5 and an event at 0.8, the clip lasts
    // 0.8 seconds unless it states a duration.
    float last = 0;
    if (const Json* tracks = Member(node, "tracks")) {
      if (!tracks->is_array()) Report("/tracks", ExpectedText("an array", *tracks));
      else
        for (size_t i = 0; i < tracks->size(); ++i)
          if (auto t = ParseTrack((*tracks)[i], "/tracks/" + std::to_string(i))) {
            // ParseTrack returns its keys sorted and never empty, so back() exists and is the
            // latest.
            last = std::max(last, t->keys.back().time);
            clip.tracks.push_back(std::move(*t));
          }
    }
    if (const Json* events = Member(node, "events")) {
      if (!events->is_array()) Report("/events", ExpectedText("an array", *events));
      else
        for (size_t i = 0; i < events->size(); ++i)
          if (auto e = ParseEvent((*events)[i], "/events/" + std::to_string(i))) {
            last = std::max(last, e->time);
            clip.events.push_back(std::move(*e));
          }
    }
    // FireEvents stops at the first event beyond its range, so the events must be in time order.
    // The stable sort keeps events at the same time in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    clip.duration = last;
    if (const Json* d = Member(node, "duration")) {
      float duration = 0;
      DecodeError err;
      // A bad duration is reported and the derived one stays. A good one wins even if it is
      // shorter than the last key or event, and playback then ends before reaching those.
      if (!DecodeJson(*d, duration, err) || duration < 0)
        Report("/duration", err.what.empty() ? "expected a duration of 0 or more seconds" : err.what);
      else
        clip.duration = duration;
    }
    return clip;
  }

 private:
  void Report(const std::string& where, const std::string& what) {
    // The parts join into a message such as "file: /clips/open/tracks/2/keys: missing"; callers
    // give only the path below the clip.
    res_.ReportError(source_, source_ + ": " + path_ + where + ": " + what);
  }

  bool ReadTime(const Json& node, const std::string& where, float& out) {
    const Json* t = Member(node, "time");
    DecodeError err;
    if (!t) {
      Report(where + "/time", "missing");
      return false;
    }
    // An empty err.what means that the number decoded but is negative, so the range message is
    // used instead.
    if (!DecodeJson(*t, out, err) || out < 0) {
      Report(where + "/time", err.what.empty() ? "expected a time of 0 or more seconds" : err.what);
      return false;
    }
    return true;
  }

  std::optional<AnimationClip::Event> ParseEvent(const Json& node, const std::string& where) {
    AnimationClip::Event e;
    if (!node.is_object()) {
      Report(where, ExpectedText("an object", node));
      return std::nullopt;
    }
    if (!ReadTime(node, where, e.time)) return std::nullopt;
    const Json* name = Member(node, "name");
    DecodeError err;
    // Three faults meet here: no name, one that does not decode and an empty one. The message
    // below tells them apart.
    if (!name || !DecodeJson(*name, e.name, err) || e.name.empty()) {
      Report(where + "/name", name ? (err.what.empty() ? "empty" : err.what) : "missing");
      return std::nullopt;
    }
    return e;
  }

  std::optional<AnimationClip::Track> ParseTrack(const Json& node, const std::string& where) {
    AnimationClip::Track track;
    if (!node.is_object()) {
      Report(where, ExpectedText("an object", node));
      return std::nullopt;
    }
    DecodeError err;
    // The part may be left out; its path then stays empty and the track moves the rig's root.
    if (const Json* part = Member(node, "part"); part && !DecodeJson(*part, track.part, err)) {
      Report(where + "/part", err.what);
      return std::nullopt;
    }
    const Json* property = Member(node, "property");
    std::string propertyName;
    if (!property || !DecodeJson(*property, propertyName, err)) {
      Report(where + "/property", property ? err.what : "missing");
      return std::nullopt;
    }
    auto found = std::find_if(std::begin(kProperties), std::end(kProperties),
                              [&](const NamedProperty& p) { return propertyName == p.name; });
    if (found == std::end(kProperties)) {
      Report(where + "/property", "no such property \"" + propertyName + "\"");
      return std::nullopt;
    }
    track.property = found->property;
    const Json* keys = Member(node, "keys");
    if (!keys || !keys->is_array() || keys->empty()) {
      Report(where + "/keys", keys ? "expected a non-empty array of keys" : "missing");
      return std::nullopt;
    }
    for (size_t i = 0; i < keys->size(); ++i) {
      auto key = ParseKey((*keys)[i], track.property, where + "/keys/" + std::to_string(i));
      // One bad key drops the whole track, since the remaining keys would interpolate straight
      // across the gap and show a different motion.
      if (!key) return std::nullopt;
      track.keys.push_back(std::move(*key));
    }
    // Locate does a binary search, so the keys must be in time order. Of two keys at the same
    // time, the one later in the file takes over from that moment, which lets a value jump.
    std::stable_sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return track;
  }

  std::optional<AnimationClip::Key> ParseKey(const Json& node, AnimationClip::Property property, const std::string& where) {
    AnimationClip::Key key;
    if (!node.is_object()) {
      Report(where, ExpectedText("an object", node));
      return std::nullopt;
    }
    if (!ReadTime(node, where, key.time)) return std::nullopt;
    if (const Json* curve = Member(node, "curve")) {
      std::string name;
      DecodeError err;
      // A value that is not a string and an unknown name both end up empty here; err.what
      // separates them in the report.
      auto c = DecodeJson(*curve, name, err) ? CurveNamed(name) : std::nullopt;
      if (!c) {
        Report(where + "/curve", err.what.empty() ? "no such curve \"" + name + "\" (linear, step, smooth)" : err.what);
        return std::nullopt;
      }
      key.curve = *c;
    }
    const Json* value = Member(node, "value");
    if (!value) {
      Report(where + "/value", "missing");
      return std::nullopt;
    }
    if (!ReadValue(*value, property, key, where + "/value")) return std::nullopt;
    return key;
  }

  // Decodes v into the one field of the key that belongs to the property. ApplyPose reads the same
  // field back, so the two switches must agree.
  bool ReadValue(const Json& v, AnimationClip::Property property, AnimationClip::Key& key, const std::string& where) {
    using P = AnimationClip::Property;
    DecodeError err;
    bool ok = true;
    switch (property) {
      case P::Position: ok = DecodeJson(v, key.vector, err); break;
      case P::Rotation:
      // Single numbers are kept in x of the vector, with y and z unused.
      case P::Alpha: ok = DecodeJson(v, key.vector.x, err); break;
      case P::Scale:
        if (v.is_number()) {
          float s = v.get<float>();
          // A plain 1.5 becomes {1.5, 1.5, 1}. These are factors, so a z of 1 leaves the setup
          // scale's depth as it is.
          key.vector = {s, s, 1};
        } else {
          key.vector = {1, 1, 1};
          ok = DecodeJson(v, key.vector, err);
          // A pair such as [2, 3] says nothing about z, so it is set to 1 after decoding, whatever
          // the decoder left there.
          if (ok && v.is_array() && v.size() == 2) key.vector.z = 1;
        }
        break;
      case P::Color: ok = DecodeJson(v, key.color, err); break;
      case P::Active: ok = DecodeJson(v, key.active, err); break;
      case P::Sprite: {
        std::string path;
        if (!DecodeJson(v, path, err)) {
          ok = false;
          break;
        }
        std::string why;
        // Sprites are loaded together with the skeleton and held by their keys, so a missing
        // picture shows up at load and not in the middle of a clip.
        key.sprite = res_.TryLoad<Sprite>(path, &why);
        if (!key.sprite) {
          // A file that exists but does not decode says why as well.
          const bool exists = res_.Resolve(path, {"", ".svg", ".png"}).has_value();
          Report(where, "no such sprite \"" + path + "\"" + (exists && !why.empty() ? " (" + why + ")" : ""));
          // This leaves directly because the fault has already been reported with its own message.
          return false;
        }
        break;
      }
    }
    if (!ok) Report(where + err.where, err.what);
    return ok;
  }

  Resources& res_;
  std::string source_;
  std::string path_;  // "/clips/<name>"
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::LoadResource(Resources& res, const std::string& path, std::string& error) {
  auto root = res.LoadJson(path, error);
  if (!root) return nullptr;
  return FromJson(res, *root, res.DisplayName(path, {"", ".json"}), error);
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(Resources& res, const nlohmann::json& root, const std::string& source,
                                                     std::string& error) {
  const Json* clips = Member(root, "clips");
  if (!clips || !clips->is_object()) {
    error = source + ": /clips: " + (clips ? ExpectedText("an object of clips by name", *clips) : std::string("missing"));
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  data->source_ = source;
  for (auto it = clips->begin(); it != clips->end(); ++it) {
    ClipParser parser(res, source, "/clips/" + it.key());
    data->clips_.emplace(it.key(), parser.Parse(it.key(), it.value()));
  }
  return data;
}

// The pointer leads into the map, whose entries do not move, so it stays valid while this object
// lives. SkeletonAnimation keeps one for the clip it is playing and must therefore keep the
// skeleton too.
const AnimationClip* SkeletonData::Find(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

// The names come out in sorted order, as the map holds them, and not in file order.
std::vector<std::string> SkeletonData::clipNames() const {
  std::vector<std::string> names;
  for (auto& [name, _] : clips_) names.push_back(name);
  return names;
}

}  // namespace rp
