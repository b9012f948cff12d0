/*
 * Plays keyframed clips on a hierarchy of objects. Play binds each track to a Part, which
 * remembers the object's setup pose; Update then moves the time on, fires the events passed,
 * reports the end of each pass and has ApplyPose write the pose. Poses are computed from the setup
 * values and not from the last frame, so nothing accumulates. Handlers may call Play in the middle
 * of an update: playSerial_ changes with each successful Play, and the code that called the
 * handler compares it and stops working on the old clip.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/anim/skeleton_data.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"

namespace rp {

const std::string SkeletonAnimation::kNone;

void SkeletonAnimation::Awake() {
  // A clip already started by other code before this component woke is left running.
  if (!animationName.empty() && !current_) Play(animationName, loop);
}

float SkeletonAnimation::Duration(const std::string& name) const {
  const AnimationClip* clip = skeletonData ? skeletonData->Find(name) : nullptr;
  return clip ? clip->duration : 0.0f;
}

SkeletonAnimation::Part* SkeletonAnimation::FindPart(const std::string& path) {
  for (auto& p : parts_)
    if (p->path == path) return p->object ? p.get() : nullptr;
  GameObject* go = path.empty() ? &gameObject() : gameObject().FindChild(path);
  if (!go) {
    // insert reports true just the first time, so a missing part is logged once per path and not
    // on each Play.
    if (reportedMissing_.insert(path).second)
      Log().error("{}: no part \"{}\" under \"{}\"", skeletonData ? skeletonData->source() : std::string("animation"), path,
                  gameObject().name());
    return nullptr;
  }
  // The first time a part is seen its current state becomes its setup pose.
  auto part = std::make_unique<Part>();
  part->path = path;
  part->object = Ref<GameObject>(go);
  Transform& t = go->transform();
  part->position = t.localPosition();
  part->rotation = t.localRotation();
  part->scale = t.localScale();
  part->active = go->activeSelf();
  if (auto* r = go->GetComponent<SpriteRenderer>()) {
    part->renderer = Ref<SpriteRenderer>(r);
    part->color = r->color;
    part->sprite = r->sprite;
  }
  // Parts are held by pointer so that the addresses kept in trackParts_ survive when this vector
  // grows.
  parts_.push_back(std::move(part));
  return parts_.back().get();
}

bool SkeletonAnimation::Play(const std::string& name, bool loopClip, std::function<void()> onComplete) {
  const AnimationClip* clip = skeletonData ? skeletonData->Find(name) : nullptr;
  if (!clip) {
    Log().error("{}: no clip \"{}\" for \"{}\"", skeletonData ? skeletonData->source() : std::string("animation"), name,
                gameObject().name());
    return false;
  }
  // This must come before trackParts_ is rebuilt, since it walks the old clip's parts. Without it,
  // a part that the new clip does not move would stay where the old clip left it.
  if (current_) RestoreSetup();
  current_ = clip;
  looping_ = loopClip;
  onComplete_ = std::move(onComplete);
  time_ = 0;
  complete_ = false;
  passFresh_ = true;
  ++playSerial_;
  trackParts_.clear();
  // Missing parts are stored as null, which keeps trackParts_ index for index with the clip's
  // tracks.
  for (const AnimationClip::Track& track : clip->tracks) trackParts_.push_back(FindPart(track.part));
  ApplyPose();
  return true;
}

void SkeletonAnimation::RestoreSetup() {
  for (Part* part : trackParts_) {
    if (!part || !part->object) continue;
    Transform& t = part->object->transform();
    t.SetLocalPosition(part->position);
    t.SetLocalRotation(part->rotation);
    t.SetLocalScale(part->scale);
    if (part->object->activeSelf() != part->active) part->object->SetActive(part->active);
    if (SpriteRenderer* r = part->renderer.get()) r->sprite = part->sprite;
    part->animated = Color::White();
    // The renderer's colour is put back only if the clip animated it, so a colour set elsewhere on
    // another part is left alone.
    if (part->colorAnimated) {
      part->colorAnimated = false;
      ApplyColor(*part);
    }
  }
}

void SkeletonAnimation::ApplyColor(Part& part) {
  SpriteRenderer* r = part.renderer.get();
  if (!r) return;
  // A slot tint takes the place of the setup colour instead of multiplying it; the clip's factor
  // then applies to whichever is used.
  r->color = (part.slotTinted ? part.slot : part.color) * part.animated;
}

void SkeletonAnimation::ApplyPose() {
  using P = AnimationClip::Property;
  const float t = std::min(time_, current_->duration);
  // The factors start from white at each pose because the alpha below is multiplied in, and would
  // otherwise shrink from frame to frame.
  for (Part* part : trackParts_)
    if (part) part->animated = Color::White();
  for (size_t i = 0; i < current_->tracks.size(); ++i) {
    Part* part = trackParts_[i];
    if (!part || !part->object) continue;
    const AnimationClip::Track& track = current_->tracks[i];
    const AnimationClip::Span s = AnimationClip::Locate(track.keys, t);
    Transform& tr = part->object->transform();
    switch (track.property) {
      case P::Position:
        tr.SetLocalPosition(part->position + Vec3::Lerp(s.a->vector, s.b->vector, s.f));
        break;
      case P::Rotation:
        tr.SetLocalRotation(part->rotation * Quat::Euler({0, 0, Lerp(s.a->vector.x, s.b->vector.x, s.f)}));
        break;
      case P::Scale:
        tr.SetLocalScale(Vec3::Scale(part->scale, Vec3::Lerp(s.a->vector, s.b->vector, s.f)));
        break;
      case P::Color: {
        Color c = Color::Lerp(s.a->color, s.b->color, s.f);
        // The alpha is multiplied, not replaced, so colour and alpha tracks combine in either
        // order: 0.8 from the colour and 0.5 from the alpha give 0.4.
        part->animated = {c.r, c.g, c.b, c.a * part->animated.a};
        part->colorAnimated = true;
        break;
      }
      case P::Alpha:
        part->animated.a *= Lerp(s.a->vector.x, s.b->vector.x, s.f);
        part->colorAnimated = true;
        break;
      case P::Sprite:
        // Sprites cannot be blended, so the earlier key's sprite holds while the fraction is below
        // 1. The active flag works the same way.
        if (SpriteRenderer* r = part->renderer.get()) r->sprite = s.f < 1 ? s.a->sprite : s.b->sprite;
        break;
      case P::Active: {
        bool on = s.f < 1 ? s.a->active : s.b->active;
        if (part->object->activeSelf() != on) part->object->SetActive(on);
        break;
      }
    }
  }
  // Colours are written once all tracks are in, as several tracks may feed the same part.
  for (Part* part : trackParts_)
    if (part && part->colorAnimated) ApplyColor(*part);
}

void SkeletonAnimation::SetSlotColor(const std::string& partPath, Color color) {
  // FindPart records the renderer's colour on first sight, so it has to run before the tint is
  // written.
  Part* part = FindPart(partPath);
  if (!part) return;
  part->slotTinted = true;
  part->slot = color;
  ApplyColor(*part);
}

bool SkeletonAnimation::FireEvents(float from, float to, bool includeFrom) {
  const uint64_t serial = playSerial_;
  // Copy the clip pointer: a handler may play another clip, which the serial then shows.
  const AnimationClip* clip = current_;
  for (const AnimationClip::Event& e : clip->events) {
    if (e.time > to) break;
    // The start is normally excluded because the previous step already covered it: an event at 0.4
    // fires in the step ending at 0.4 and not again in the one starting there. A fresh pass
    // includes it, or events at 0 would be lost.
    if (e.time < from || (e.time == from && !includeFrom)) continue;
    events_.Publish(e.name);
    if (playSerial_ != serial) return false;
  }
  return true;
}

bool SkeletonAnimation::Complete() {
  const uint64_t serial = playSerial_;
  // The name is copied because the callback may switch current_ to another clip.
  const std::string name = current_->name;
  if (onComplete_) {
    auto callback = onComplete_;  // it may replace itself by playing another clip
    callback();
    if (playSerial_ != serial) return false;
  }
  completed_.Publish(name);
  return playSerial_ == serial;
}

void SkeletonAnimation::Update() {
  if (!current_ || complete_) return;
  float dt = engine().time().deltaTime * timeScale;
  // A frozen rig stops here, so it fires no events and its pose is not rewritten.
  if (dt <= 0) return;
  const float duration = current_->duration;
  const uint64_t serial = playSerial_;
  // A long frame may run through several passes of a looping clip.
  for (int passes = 0; passes < 1000; ++passes) {
    const float to = time_ + dt;
    if (to < duration) {
      if (!FireEvents(time_, to, passFresh_)) return;
      passFresh_ = false;
      time_ = to;
      break;
    }
    if (!FireEvents(time_, duration, passFresh_)) return;
    // What is left of the frame carries into the next pass. With a duration of 1.0, a time of 0.9
    // and a dt of 0.3, this pass ends and 0.2 seconds go to the next.
    dt = to - duration;
    time_ = duration;
    passFresh_ = false;
    if (!looping_) {
      // The flag and the final pose are set before Complete, so handlers see a finished clip, and
      // a handler that plays another one has the last word.
      complete_ = true;
      ApplyPose();
      Complete();
      return;
    }
    if (!Complete()) return;
    // A clip without length uses up none of dt, so looping on would spin through all the passes in
    // one frame.
    if (duration <= 0) break;
    time_ = 0;
    passFresh_ = true;
    if (dt <= 0) break;
  }
  if (playSerial_ == serial) ApplyPose();
}

}  // namespace rp
