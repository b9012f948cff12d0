/*
 * Registers the camera, sprite, mask and particle components under the names content uses, each
 * with a function that copies fields from a FieldReader into the component. Sorting fields and
 * particle bursts go through shared helpers, which report bad content to the reader and carry on.
 * Some reads depend on earlier ones, so their order matters.
 */
#include <string>

#include "engine/component_registry.h"
#include "engine/json_decode.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace rp {

namespace {

// A sorting layer by name; an unknown name is a content error and leaves "Default".
int ReadLayer(FieldReader& r, const char* key, int fallback) {
  std::string name;
  // Without the key the caller's value comes back, whereas an unknown name below gives Default and
  // not that value.
  if (!r.Has(key)) return fallback;
  r.Read(key, name);
  int index = SortingLayers::IndexOf(name);
  if (index < 0) {
    r.Error(key, "no such sorting layer \"" + name + "\"");
    return SortingLayers::kDefault;
  }
  return index;
}

void ReadSorting(WorldDrawable& d, FieldReader& r) {
  // The name makes a round trip through its index so that an unknown one is reported and becomes
  // Default before it reaches the setter. Without the key the layer is not touched.
  if (r.Has("sortingLayer")) d.SetSortingLayer(SortingLayers::NameOf(ReadLayer(r, "sortingLayer", SortingLayers::kDefault)));
  r.Read("sortingOrder", d.sortingOrder);
  r.Read("maskInteraction", d.maskInteraction);
}

// "bursts": [ { "time": 0, "count": 12 }, ... ]
void ReadBursts(FieldReader& r, std::vector<ParticleEmitter::Burst>& out) {
  const nlohmann::json* list = r.Raw("bursts");
  if (!list || list->is_null()) return;
  if (!list->is_array()) {
    r.Error("bursts", ExpectedText("an array", *list));
    return;
  }
  // Cleared only once the value is known to be an array: an empty array removes the bursts already
  // there, while a missing, null or mistyped value keeps them.
  out.clear();
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& b = (*list)[i];
    const std::string at = "bursts/" + std::to_string(i);
    ParticleEmitter::Burst burst;
    DecodeError err;
    // Both iterators are looked at only after the is_object test below. A time may be left out and
    // keeps the Burst's initial value; a count is required.
    auto time = b.is_object() ? b.find("time") : b.end();
    auto count = b.is_object() ? b.find("count") : b.end();
    if (!b.is_object()) {
      r.Error(at, ExpectedText("an object with time and count", b));
    } else if (time != b.end() && !DecodeJson(*time, burst.time, err)) {
      r.Error(at + "/time", err.what);
    } else if (count == b.end()) {
      r.Error(at + "/count", "missing");
    } else if (!DecodeJson(*count, burst.count, err) || burst.count < 0) {
      // A count of -3 decodes without an error text, so the message is supplied here. A bad entry
      // is skipped and the rest are still read.
      r.Error(at + "/count", err.what.empty() ? "expected a count of 0 or more" : err.what);
    } else {
      out.push_back(burst);
    }
  }
}

}  // namespace

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Add<Camera>("Camera", [](Camera& c, FieldReader& r) {
    r.Read("orthographicSize", c.orthographicSize);
    r.Read("backgroundColor", c.backgroundColor);
  });
  registry.Add<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& s, FieldReader& r) {
    r.Asset("sprite", s.sprite);
    r.Read("color", s.color);
    r.Read("flipX", s.flipX);
    r.Read("flipY", s.flipY);
    r.Read("blendMode", s.blendMode);
    ReadSorting(s, r);
  });
  registry.Add<SpriteMask>("SpriteMask", [](SpriteMask& m, FieldReader& r) {
    r.Asset("sprite", m.sprite);
    r.Read("isCustomRangeActive", m.isCustomRangeActive);
    // The mask's present layer is the fallback, so leaving the key out changes nothing.
    m.front.layer = ReadLayer(r, "frontSortingLayer", m.front.layer);
    r.Read("frontSortingOrder", m.front.order);
    m.back.layer = ReadLayer(r, "backSortingLayer", m.back.layer);
    r.Read("backSortingOrder", m.back.order);
  });
  registry.Add<ParticleEmitter>("ParticleEmitter", [](ParticleEmitter& e, FieldReader& r) {
    r.Asset("sprite", e.sprite);
    r.Read("playOnAwake", e.playOnAwake);
    r.Read("loop", e.loop);
    r.Read("duration", e.duration);
    r.Read("rateOverTime", e.rateOverTime);
    ReadBursts(r, e.bursts);
    r.Read("maxParticles", e.maxParticles);
    r.Read("startLifetime", e.startLifetime);
    r.Read("startSpeed", e.startSpeed);
    r.Read("startSize", e.startSize);
    r.Read("startRotation", e.startRotation);
    r.Read("rotationSpeed", e.rotationSpeed);
    r.Read("startColor", e.startColor);
    // One colour given alone means every particle takes it.
    e.startColorMax = e.startColor;
    // Has to follow the copy above, which would otherwise overwrite the second colour.
    r.Read("startColorMax", e.startColorMax);
    r.Read("gravity", e.gravity);
    r.Read("endColor", e.endColor);
    r.Read("endSize", e.endSize);
    r.Read("shapeRadius", e.shapeRadius);
    r.Read("direction", e.direction);
    r.Read("spread", e.spread);
    r.Read("worldSpace", e.worldSpace);
    int seed = 0;
    r.Read("seed", seed);
    // Read as a signed number and then wrapped: -1 becomes 4294967295.
    e.seed = uint32_t(seed);
    r.Read("blendMode", e.blendMode);
    ReadSorting(e, r);
  });
}

}  // namespace rp
