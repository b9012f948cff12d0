#pragma once
// AudioMixer: the authored routing of the game's sound. Groups form a tree below a root
// (a voice's gain is its group's volume times every parent's); a few groups are driven by
// exposed parameters, in decibels, that the game sets (the settings sliders); snapshots
// are named sets of volumes for the other groups, moved to over a given time (bringing one
// music forward and the other back). -80 dB and below is silence.
//
// A mixer is an asset with state: loaded once per engine through Resources (as
// "Audio/GameMixer"), shared by every source routed into it, advanced by the engine's audio
// each frame on unscaled time, so a paused game still fades.
//
// File shape:
//   {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": 0}, ...],
//    "exposed": {"Music": "Music"},            // parameter -> the group whose volume it sets
//    "snapshots": {"Main": {"GamePlay": -80}},  // snapshot -> group -> volume (dB)
//    "startSnapshot": "Main"}
// A parent must be listed before its children; snapshots leave exposed groups alone.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rp {

class Resources;

class AudioMixer {
 public:
  static constexpr const char* kResourceKind = "audio mixer";
  static constexpr float kSilentDb = -80;

  static std::shared_ptr<AudioMixer> LoadResource(Resources& res, const std::string& path, std::string& error);
  // Builds a mixer from JSON; `source` names it in errors. Null with `error` set when the
  // groups cannot be read; a bad parameter or snapshot entry is left out and described in
  // `entryErrors` ("<source>: /snapshots/Main/Foo: no group named \"Foo\"").
  static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& root, const std::string& source, std::string& error,
                                              std::vector<std::string>& entryErrors);

  // 10^(dB / 20), and 0 at or below -80 dB.
  static float DecibelsToGain(float db);

  const std::string& source() const { return source_; }
  // The index of a group by name; -1 when there is none.
  int FindGroup(const std::string& name) const;
  // The group's own volume in decibels (0 for a bad index).
  float GroupVolumeDb(int group) const;
  // The linear gain of sound routed into `group`: its volume and its parents', multiplied.
  float GroupGain(int group) const;

  // Sets an exposed parameter (a group's volume in decibels); false when there is no such
  // parameter.
  bool SetFloat(const std::string& name, float db);
  // The value of an exposed parameter; false when there is none.
  bool GetFloat(const std::string& name, float& db) const;

  bool HasSnapshot(const std::string& name) const { return snapshots_.count(name) > 0; }
  // Starts moving to a snapshot's volumes, reaching them after `seconds` (at once for 0 or
  // less); a transition under way is replaced from where it stands. False (nothing changes)
  // when there is no such snapshot.
  bool TransitionTo(const std::string& snapshot, float seconds);
  // The snapshot moved to last ("" before any).
  const std::string& currentSnapshot() const { return currentSnapshot_; }
  // Advances the transition under way by `dt` seconds.
  void Advance(float dt);

 private:
  struct Group {
    std::string name;
    int parent = -1;
    float volumeDb = 0;
    float fromDb = 0, toDb = 0;  // the transition under way, for snapshot-driven groups
    bool exposed = false;
  };
  void ApplyTransition();

  std::string source_;
  std::vector<Group> groups_;
  std::map<std::string, int> exposed_;                      // parameter -> group
  std::map<std::string, std::map<int, float>> snapshots_;  // snapshot -> group -> dB
  std::string currentSnapshot_;
  float elapsed_ = 0, length_ = 0;  // of the transition under way
};

}  // namespace rp
