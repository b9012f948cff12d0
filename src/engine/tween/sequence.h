#pragma once
// A timeline of tweens: appended one after another, joined to run alongside, or inserted
// at a time. The sequence owns its children and drives them by its own clock (a child's
// delay shifts it on the timeline, its own unscaled flag and kill target are not used).
// Each child's end value and OnComplete are delivered exactly once per pass, in the order
// the children end, even when one frame skips past several of them; children not yet
// reached stay untouched. Loops and yoyo apply to the whole timeline; a child that loops
// forever plays once. The sequence dies silently when any child's object is gone.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace rp {

class Sequence final : public Tween {
 public:
  // Where Add puts a child.
  enum class Place {
    Append,  // at the end of the timeline so far
    Join,    // alongside the child added last
    Insert,  // at a given time
  };

  Sequence();

  // Takes `child` into the timeline. Refused (with a warning) once the sequence has
  // started, or when the child already runs, sits in a sequence or would nest in itself.
  bool Add(std::shared_ptr<Tween> child, Place place, float at = 0);

  float LoopDuration() override;
  bool Targets(const void* key) const override;
  bool LinksAlive() const override;
  bool Contains(const Tween* other) const override;

 private:
  enum class Side : uint8_t { Before, Inside, After };
  struct Entry {
    std::shared_ptr<Tween> tween;
    Place place;
    float at;
    float start = 0;  // on the timeline, child delay included
    float end = 0;
    Side side = Side::Before;  // what the child last showed, relative to the play head
  };
  struct Spot {
    long loop;
    float head;  // play head on the timeline, after yoyo
  };

  void Begin() override;
  void Render(float u) override;
  void Reposition(bool atEnd) override;

  void Layout();
  Spot Locate(float u) const;
  bool Backwards(long loop) const;
  float LoopStart(long loop) const { return Backwards(loop) ? length_ : 0; }
  float LoopEnd(long loop) const { return Backwards(loop) ? 0 : length_; }
  void MoveHead(float from, float to);
  void Forward(float head);
  void Backward(float head);
  // Shows a child at `local` seconds; false when the sequence has to stop.
  bool Show(Entry& e, float local);
  void SetSides(bool atEnd);

  std::vector<Entry> entries_;
  std::vector<uint32_t> byStart_;
  std::vector<uint32_t> byEnd_;
  float length_ = 0;
  float lastU_ = 0;
};

}  // namespace rp
