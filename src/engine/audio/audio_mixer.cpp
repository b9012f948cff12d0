/*
 * Turns a JSON description into a group tree and moves the groups' decibel volumes over time.
 * Loading runs in a fixed order: groups, exposed parameters, snapshots, then the starting
 * snapshot, since each step looks up what the earlier ones stored. Afterwards a group's volumeDb
 * has one driver: SetFloat for exposed groups, the transition for the others. GroupGain reads
 * volumeDb afresh on each call, so a change in a parent reaches its children without further work.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/json_decode.h"
#include "engine/resources.h"

namespace rp {

namespace {
using Json = nlohmann::json;

// An explicit JSON null counts as absent, so callers fall back to their defaults for both.
const Json* Member(const Json& node, const char* key) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  return it == node.end() || it->is_null() ? nullptr : &*it;
}
}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::LoadResource(Resources& res, const std::string& path, std::string& error) {
  auto root = res.LoadJson(path, error);
  if (!root) return nullptr;
  std::vector<std::string> entryErrors;
  auto mixer = FromJson(*root, res.DisplayName(path, {"", ".json"}), error, entryErrors);
  // Entry errors are reported even though the mixer may be usable; only a problem in the groups
  // themselves makes it null.
  for (const std::string& e : entryErrors) res.ReportError(path, e);
  return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const Json& root, const std::string& source, std::string& error,
                                                 std::vector<std::string>& entryErrors) {
  const Json* groups = Member(root, "groups");
  if (!groups || !groups->is_array() || groups->empty()) {
    error = source + ": /groups: " + (groups ? ExpectedText("a list of groups", *groups) : std::string("missing"));
    // An empty list gets here as well, and its message replaces the type message set above.
    if (groups && groups->is_array()) error = source + ": /groups: a mixer needs at least one group";
    return nullptr;
  }
  auto mixer = std::make_shared<AudioMixer>();
  mixer->source_ = source;
  for (size_t i = 0; i < groups->size(); ++i) {
    const Json& node = (*groups)[i];
    const std::string where = source + ": /groups/" + std::to_string(i);
    Group group;
    DecodeError bad;
    const Json* name = Member(node, "name");
    if (!name || !DecodeJson(*name, group.name, bad) || group.name.empty()) {
      error = where + "/name: a group needs a name";
      return nullptr;
    }
    // Parents, parameters and snapshots refer to groups by name, and FindGroup returns the first
    // match, so a duplicate could not be reached.
    if (mixer->FindGroup(group.name) >= 0) {
      error = where + "/name: a second group named \"" + group.name + "\"";
      return nullptr;
    }
    // The group is not in groups_ yet, so the search sees only earlier ones: a group cannot be its
    // own parent, and no cycle can form. The first group fails here if it names a parent at all.
    if (const Json* parent = Member(node, "parent")) {
      std::string parentName;
      if (DecodeJson(*parent, parentName, bad)) group.parent = mixer->FindGroup(parentName);
      if (group.parent < 0) {
        error = where + "/parent: no group named " + parent->dump() + " before this one";
        return nullptr;
      }
    } else if (i > 0) {
      error = where + "/parent: only the first group may have no parent";
      return nullptr;
    }
    if (const Json* volume = Member(node, "volume"); volume && !DecodeJson(*volume, group.volumeDb, bad))
      entryErrors.push_back(where + "/volume: " + bad.what);
    // Equal ends keep the group at its authored volume until a snapshot gives it another target.
    group.fromDb = group.toDb = group.volumeDb;
    mixer->groups_.push_back(group);
  }
  if (const Json* exposed = Member(root, "exposed")) {
    // The is_object test stops the loop before key() is used, which is valid only for object
    // iterators.
    for (auto it = exposed->begin(); exposed->is_object() && it != exposed->end(); ++it) {
      const int group = it->is_string() ? mixer->FindGroup(it->get<std::string>()) : -1;
      if (group < 0) {
        entryErrors.push_back(source + ": /exposed/" + it.key() + ": no group named " + it->dump());
        continue;
      }
      mixer->exposed_[it.key()] = group;
      // Must be set before the snapshots are read, because they refuse volumes for exposed groups.
      mixer->groups_[size_t(group)].exposed = true;
    }
    if (!exposed->is_object()) entryErrors.push_back(source + ": /exposed: " + ExpectedText("an object", *exposed));
  }
  if (const Json* snapshots = Member(root, "snapshots")) {
    if (!snapshots->is_object()) entryErrors.push_back(source + ": /snapshots: " + ExpectedText("an object", *snapshots));
    for (auto it = snapshots->begin(); snapshots->is_object() && it != snapshots->end(); ++it) {
      // The entry is created even when no volume in it is valid, so an empty snapshot can still be
      // moved to.
      std::map<int, float>& volumes = mixer->snapshots_[it.key()];
      for (auto v = it->begin(); it->is_object() && v != it->end(); ++v) {
        const std::string where = source + ": /snapshots/" + it.key() + "/" + v.key();
        const int group = mixer->FindGroup(v.key());
        float db = 0;
        DecodeError bad;
        if (group < 0) entryErrors.push_back(where + ": no group named \"" + v.key() + "\"");
        else if (mixer->groups_[size_t(group)].exposed) entryErrors.push_back(where + ": the group is set by a parameter, not by snapshots");
        else if (!DecodeJson(*v, db, bad)) entryErrors.push_back(where + ": " + bad.what);
        else volumes[group] = db;
      }
      if (!it->is_object()) entryErrors.push_back(source + ": /snapshots/" + it.key() + ": " + ExpectedText("an object", *it));
    }
  }
  if (const Json* start = Member(root, "startSnapshot")) {
    // Zero seconds applies the snapshot at once, so the mixer starts at its volumes instead of
    // fading to them.
    if (!start->is_string() || !mixer->TransitionTo(start->get<std::string>(), 0))
      entryErrors.push_back(source + ": /startSnapshot: no snapshot named " + start->dump());
  }
  return mixer;
}

// 0 dB gives 1 and -20 dB gives 0.1; -80 dB would give 0.0001 but is cut to exactly 0.
float AudioMixer::DecibelsToGain(float db) { return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

int AudioMixer::FindGroup(const std::string& name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return int(i);
  return -1;
}

float AudioMixer::GroupVolumeDb(int group) const {
  return group >= 0 && size_t(group) < groups_.size() ? groups_[size_t(group)].volumeDb : 0.0f;
}

float AudioMixer::GroupGain(int group) const {
  // Stays 1 for an index outside the list. Otherwise gains multiply up to the root: a group at -20
  // dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
  float gain = 1;
  // Parents come before their children, so the walk up always ends.
  for (int g = group; g >= 0 && size_t(g) < groups_.size(); g = groups_[size_t(g)].parent)
    gain *= DecibelsToGain(groups_[size_t(g)].volumeDb);
  return gain;
}

bool AudioMixer::SetFloat(const std::string& name, float db) {
  auto it = exposed_.find(name);
  if (it == exposed_.end()) return false;
  // Takes effect without a fade, and ApplyTransition skips exposed groups, so a running transition
  // does not overwrite it.
  groups_[size_t(it->second)].volumeDb = db;
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& db) const {
  auto it = exposed_.find(name);
  if (it == exposed_.end()) return false;
  db = groups_[size_t(it->second)].volumeDb;
  return true;
}

bool AudioMixer::TransitionTo(const std::string& snapshot, float seconds) {
  auto it = snapshots_.find(snapshot);
  if (it == snapshots_.end()) return false;
  // Every group first gets its present volume as both ends. A fade that is interrupted continues
  // from there without a jump, and groups the snapshot does not list stay where they are.
  for (Group& group : groups_) group.fromDb = group.toDb = group.volumeDb;
  for (const auto& [group, db] : it->second) groups_[size_t(group)].toDb = db;
  currentSnapshot_ = snapshot;
  elapsed_ = 0;
  length_ = std::max(seconds, 0.0f);
  ApplyTransition();
  return true;
}

void AudioMixer::Advance(float dt) {
  // A finished transition does no more work, and neither does one of zero length.
  if (elapsed_ >= length_) return;
  // A negative dt counts as 0, and the cap at length_ keeps t from passing 1, so the fade ends on
  // its target.
  elapsed_ = std::min(elapsed_ + std::max(dt, 0.0f), length_);
  ApplyTransition();
}

void AudioMixer::ApplyTransition() {
  // Zero length would divide by zero; t = 1 goes straight to the target.
  const float t = length_ > 0 ? elapsed_ / length_ : 1.0f;
  // The fade is linear in decibels, not in gain: from 0 to -80 dB over 2 seconds, 0.5 seconds
  // gives t = 0.25 and -20 dB, a gain of 0.1.
  for (Group& group : groups_)
    if (!group.exposed) group.volumeDb = group.fromDb + (group.toDb - group.fromDb) * t;
}

}  // namespace rp
