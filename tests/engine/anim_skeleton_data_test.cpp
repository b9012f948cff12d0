/*
 * Feeds small JSON texts to SkeletonData::FromJson and checks the clips that come out: their
 * names, lengths, tracks, keys and events. Two kinds of fault are told apart: a bad part inside a
 * clip is logged and left out while the rest still loads, but a text with no clips at all yields
 * no data and puts its reason in the error string. The blend test skips the parser, builds keys by
 * hand and samples them through Locate and Lerp.
 */
#include "engine/anim/skeleton_data.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/resources.h"
#include "support/log_capture.h"

namespace rp {
namespace {

// The text must be well-formed JSON, since json::parse throws on bad syntax before FromJson runs.
// The name "rig.json" is what error messages start with.
std::shared_ptr<SkeletonData> Parse(Engine& engine, const char* text, std::string& error) {
  return SkeletonData::FromJson(engine.resources(), nlohmann::json::parse(text), "rig.json", error);
}

TEST(SkeletonData, ReadsClipsTracksKeysAndEvents) {
  Engine engine;
  std::string error;
  auto data = Parse(engine, R"({ "clips": {
      "wave": { "events": [ { "time": 0.7, "name": "b" }, { "time": 0.2, "name": "a" } ],
                "tracks": [ { "part": "Arm", "property": "scale",
                              "keys": [ { "time": 0.5, "value": [2, 3] }, { "time": 0, "value": 1.5, "curve": "step" } ] } ] },
      "still": { "duration": 3 } } })",
                    error);
  ASSERT_TRUE(data) << error;
  // "wave" comes first in the text, yet the names come back in alphabetical order.
  EXPECT_EQ(data->clipNames(), (std::vector<std::string>{"still", "wave"}));
  const AnimationClip* wave = data->Find("wave");
  ASSERT_TRUE(wave);
  EXPECT_FLOAT_EQ(wave->duration, 0.7f);  // the last key or event
  ASSERT_EQ(wave->events.size(), 2u);
  // Events are sorted by time: "a" at 0.2 is written after "b" at 0.7 but comes first.
  EXPECT_EQ(wave->events[0].name, "a");
  ASSERT_EQ(wave->tracks.size(), 1u);
  const auto& keys = wave->tracks[0].keys;
  ASSERT_EQ(keys.size(), 2u);
  // Keys are sorted by time too, so the one at 0 leads. Its single number 1.5 scales x and y
  // alike, and z stays 1 for both forms of value.
  EXPECT_EQ(keys[0].vector, (Vec3{1.5f, 1.5f, 1}));
  EXPECT_EQ(keys[1].vector, (Vec3{2, 3, 1}));
  EXPECT_FLOAT_EQ(data->Find("still")->duration, 3);
  EXPECT_EQ(data->Find("run"), nullptr);
}

TEST(SkeletonData, KeysBlendByTheirCurve) {
  std::vector<AnimationClip::Key> keys(3);
  keys[0].time = 0, keys[0].vector.x = 0;
  keys[1].time = 1, keys[1].vector.x = 10, keys[1].curve = AnimationClip::Curve::Step;
  keys[2].time = 2, keys[2].vector.x = 20;
  auto value = [&](float t) {
    // Locate gives the two keys around t and the blend fraction f between them. Times before the
    // first key or after the last one hold that end key's value.
    auto s = AnimationClip::Locate(keys, t);
    return Lerp(s.a->vector.x, s.b->vector.x, s.f);
  };
  struct Case {
    float time, value;
  } cases[] = {{-1, 0}, {0, 0}, {0.25f, 2.5f}, {1, 10}, {1.9f, 10}, {2, 20}, {5, 20}};
  // Key 0 keeps the default curve, which blends evenly: 0.25 of the way from 0 to 10 is 2.5. Key 1
  // steps, so at 1.9 the value is still 10 and jumps to 20 only at 2. The curve of a span is thus
  // that of its earlier key.
  for (const Case& c : cases) EXPECT_NEAR(value(c.time), c.value, 1e-4f) << c.time;
  keys[0].curve = AnimationClip::Curve::Smooth;
  EXPECT_NEAR(value(0.5f), 5, 1e-4f);
  // An even blend would give exactly 1 at 0.1. Less than that shows the smooth curve starting
  // slowly, while the middle stays at 5.
  EXPECT_LT(value(0.1f), 1);
}

TEST(SkeletonData, MalformedPartsAreReportedWithTheirPathAndLeftOut) {
  Engine engine;
  test::LogCapture log;
  std::string error;
  auto data = Parse(engine, R"({ "clips": { "open": {
      "duration": -1,
      "events": [ { "name": "x" }, { "time": 0.1, "name": "ok" } ],
      "tracks": [
        { "part": "Lid", "property": "twist", "keys": [ { "time": 0, "value": 1 } ] },
        { "part": "Lid", "property": "rotation", "keys": [ { "time": 0, "value": "up" } ] },
        { "part": "Lid", "property": "sprite", "keys": [ { "time": 0, "value": "Sprites/none.svg" } ] },
        { "part": "Lid", "property": "alpha", "keys": [ { "time": 0, "value": 1, "curve": "bouncy" } ] },
        { "part": "Lid", "property": "alpha", "keys": [] },
        { "part": "Lid", "property": "position", "keys": [ { "time": 0, "value": [1, 2] } ] } ] } } })",
                    error);
  ASSERT_TRUE(data) << error;
  const AnimationClip* open = data->Find("open");
  ASSERT_TRUE(open);
  // Only the position track survives: one bad key, or an empty key list, costs the whole track.
  EXPECT_EQ(open->tracks.size(), 1u);
  EXPECT_EQ(open->events.size(), 1u);
  // The refused duration of -1 falls back to the last key or event, here the event at 0.1.
  EXPECT_FLOAT_EQ(open->duration, 0.1f);
  // The indices in these paths are places in the source text, so they do not shift when earlier
  // entries are dropped. Each message must appear exactly once.
  for (const char* text : {
           "rig.json: /clips/open/duration: expected a duration of 0 or more seconds",
           "rig.json: /clips/open/events/0/time: missing",
           "rig.json: /clips/open/tracks/0/property: no such property \"twist\"",
           "rig.json: /clips/open/tracks/1/keys/0/value: expected a number",
           "rig.json: /clips/open/tracks/2/keys/0/value: no such sprite \"Sprites/none.svg\"",
           "rig.json: /clips/open/tracks/3/keys/0/curve: no such curve \"bouncy\"",
           "rig.json: /clips/open/tracks/4/keys: expected a non-empty array of keys",
       })
    EXPECT_EQ(log.Count(text), 1) << text;
  EXPECT_FALSE(Parse(engine, R"({ "clip": {} })", error));
  EXPECT_EQ(error, "rig.json: /clips: missing");
}

}  // namespace
}  // namespace rp
