/*
 * Checks the mixer's arithmetic and its loader without playing a sound. Volumes are held in
 * decibels per group and become a gain multiplied down the group tree. A group's volume is moved
 * either by an exposed parameter or by snapshots, which fade as Advance is called. The loader
 * tests separate faults that refuse the whole file from those that cost one entry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_mixer.h"
#include "engine/engine.h"
#include "engine/resources.h"

namespace rp {
namespace {

using nlohmann::json;

std::shared_ptr<AudioMixer> TestMixer(Engine& engine) { return engine.resources().Load<AudioMixer>("Audio/TestMixer"); }

// RP_TESTS_DIR comes from the build, so the fixtures are found whatever folder the tests are run
// from.
EngineConfig SoundFixtures() {
  EngineConfig config;
  config.resourcesDir = std::string(RP_TESTS_DIR) + "/fixtures/sound";
  return config;
}

TEST(AudioMixer, DecibelsBecomeGainsDownTheGroupTree) {
  struct Case {
    float db;
    float gain;
  };
  // The gain is 10 to the power of dB/20: -20 gives 0.1 and -60 gives 0.001. From -80 down,
  // silence is expected.
  for (const Case& c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-60, 0.001f}, Case{-80, 0}, Case{-95, 0}, Case{6.0206f, 2}})
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, 1e-4f) << c.db << " dB";

  Engine engine(SoundFixtures());
  auto mixer = TestMixer(engine);
  ASSERT_NE(mixer, nullptr);
  const int main = mixer->FindGroup("Main");
  EXPECT_FLOAT_EQ(mixer->GroupGain(main), 1);
  ASSERT_TRUE(mixer->SetFloat("MusicVolume", -20));
  EXPECT_NEAR(mixer->GroupGain(main), 0.1f, 1e-5f) << "a parent's volume reaches every group below it";
  // "Sound" is on another branch, so the -20 dB set through "MusicVolume" does not touch it.
  EXPECT_FLOAT_EQ(mixer->GroupGain(mixer->FindGroup("Sound")), 1);
  float db = 0;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -20);
  // "Main" is the name of a group, not of a parameter.
  EXPECT_FALSE(mixer->SetFloat("Main", -3)) << "only exposed parameters can be set";
  EXPECT_FALSE(mixer->GetFloat("Nothing", db));
  EXPECT_EQ(mixer->FindGroup("Nothing"), -1);
}

TEST(AudioMixer, SnapshotsFadeTheirGroupsAndLeaveParametersAlone) {
  Engine engine(SoundFixtures());
  auto mixer = TestMixer(engine);
  ASSERT_NE(mixer, nullptr);
  const int main = mixer->FindGroup("Main"), gameplay = mixer->FindGroup("GamePlay");
  EXPECT_EQ(mixer->currentSnapshot(), "Main");
  EXPECT_FLOAT_EQ(mixer->GroupVolumeDb(gameplay), -80);
  mixer->SetFloat("MusicVolume", -6);

  ASSERT_TRUE(mixer->TransitionTo("Gameplay", 1));
  EXPECT_EQ(mixer->currentSnapshot(), "Gameplay");
  mixer->Advance(0.5f);
  // Fades run evenly in decibels, not in gain. Halfway through, one group has gone from 0 to -40
  // on its way to -80, and the other from -80 to -40 on its way to 0.
  EXPECT_FLOAT_EQ(mixer->GroupVolumeDb(main), -40);
  EXPECT_FLOAT_EQ(mixer->GroupVolumeDb(gameplay), -40);
  // Turning back halfway starts from where the fade stands.
  ASSERT_TRUE(mixer->TransitionTo("Main", 1));
  mixer->Advance(0.5f);
  // The new fade takes its full second from -40 to 0, so half a second brings it to -20.
  EXPECT_FLOAT_EQ(mixer->GroupVolumeDb(main), -20);
  // Far more time than the fade has left: the volumes stop at their targets and do not overshoot.
  mixer->Advance(5);
  EXPECT_FLOAT_EQ(mixer->GroupVolumeDb(main), 0);
  EXPECT_FLOAT_EQ(mixer->GroupVolumeDb(gameplay), -80);
  float music = 0;
  mixer->GetFloat("MusicVolume", music);
  // "MusicVolume" still has the -6 set before the three snapshot changes.
  EXPECT_FLOAT_EQ(music, -6);

  EXPECT_TRUE(mixer->TransitionTo("Gameplay", 0));
  EXPECT_FLOAT_EQ(mixer->GroupVolumeDb(gameplay), 0) << "no time: at once";
  EXPECT_FALSE(mixer->TransitionTo("Nothing", 1));
  EXPECT_EQ(mixer->currentSnapshot(), "Gameplay");
}

TEST(AudioMixer, BadFilesAreNamedAndBadEntriesLeftOut) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Faults in the group tree refuse the whole file. A parent must stand earlier in the list than
  // its children, and only the first group may be the root.
  const Case broken[] = {
      {R"({})", "m.json: /groups: missing"},
      {R"({"groups": []})", "m.json: /groups: a mixer needs at least one group"},
      {R"({"groups": [{"name": "A"}, {"name": "B", "parent": "C"}]})", R"(m.json: /groups/1/parent: no group named "C" before this one)"},
      {R"({"groups": [{"name": "A"}, {"name": "B"}]})", "m.json: /groups/1/parent: only the first group may have no parent"},
      {R"({"groups": [{"name": "A"}, {"name": "A", "parent": "A"}]})", R"(m.json: /groups/1/name: a second group named "A")"},
  };
  for (const Case& c : broken) {
    std::string error;
    std::vector<std::string> entryErrors;
    EXPECT_EQ(AudioMixer::FromJson(json::parse(c.text), "m.json", error, entryErrors), nullptr) << c.text;
    EXPECT_EQ(error, c.error);
  }

  std::string error;
  std::vector<std::string> entryErrors;
  // These faults cost only their own entry: the mixer is still returned, with one message for each
  // in entryErrors.
  auto mixer = AudioMixer::FromJson(json::parse(R"({
    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": "loud"}],
    "exposed": {"Volume": "Music", "Lost": "Nowhere"},
    "snapshots": {"Quiet": {"Master": -10, "Music": -3, "Nowhere": 0}},
    "startSnapshot": "Loud"})"),
                                    "m.json", error, entryErrors);
  ASSERT_NE(mixer, nullptr) << error;
  // "Volume" exposes the Music group, which takes that group away from snapshots; hence the
  // complaint about Quiet's value for it.
  EXPECT_EQ(entryErrors, (std::vector<std::string>{
                             "m.json: /groups/1/volume: expected a number, found string",
                             R"(m.json: /exposed/Lost: no group named "Nowhere")",
                             "m.json: /snapshots/Quiet/Music: the group is set by a parameter, not by snapshots",
                             R"(m.json: /snapshots/Quiet/Nowhere: no group named "Nowhere")",
                             R"(m.json: /startSnapshot: no snapshot named "Loud")",
                         }));
  ASSERT_TRUE(mixer->TransitionTo("Quiet", 0));
  EXPECT_FLOAT_EQ(mixer->GroupVolumeDb(mixer->FindGroup("Master")), -10);
  // The unreadable volume "loud" leaves Music at 0 dB, and Quiet's -3 was dropped.
  EXPECT_FLOAT_EQ(mixer->GroupVolumeDb(mixer->FindGroup("Music")), 0);
}

}  // namespace
}  // namespace rp
