#pragma once
// Acne: one pimple. It goes untouched (pus) -> poked open (pusOut) -> squeezed (pusEnd)
// and never back; PusOut and PusEnd out of order are ignored. Its five layers sit on top
// of one another: the pimple, the opened pimple and the healed skin (both transparent at
// first), the squeezed-out drop (seen only through the sprite mask, which slides up to
// reveal it) and the welling pus (transparent at first). Hide takes everything but the
// healed skin away at once; that is also the finished look a resumed level asks for.
//
// Hints: a pimple shows its hint while it waits for the end of the stick that works it.
// The first StickAcne arrival is the lancet's, which pokes untouched pimples; later ones
// are the loop's, which only squeezes poked pimples, so an untouched pimple then hides its
// hint rather than invite a squeeze that cannot happen.
#include "features/acne/i_acne_features.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/acne/status_acne.h"
#include "core/tools/i_get_trans.h"

namespace rp {

class GameObject;
class SpriteMask;
class SpriteRenderer;

class Acne : public ObjectMakeUp, public IAcne, public IGetTrans {
 public:
  Ref<SpriteRenderer> pus;               // the pimple as first seen
  Ref<SpriteRenderer> pusOut;            // the opened pimple, transparent at first
  Ref<SpriteRenderer> pusDone;           // the healed skin, transparent at first
  Ref<SpriteRenderer> pusEnd;            // the squeezed-out drop, shown through the mask
  Ref<SpriteRenderer> pusAnim;           // the pus welling up while squeezed, transparent at first
  Ref<SpriteMask> spriteMaskPusEnd;      // slides to local y heightMask to reveal the drop
  Ref<GameObject> suggest;               // the hint shown while the pimple waits for a tool
  float heightMask = 0.1f;               // local y the mask slides to
  float duration = 0.5f;                 // seconds of the fades and moves

  StatusAcne currentStatus = StatusAcne::pus;  // where the treatment stands

  // Listens to ActiveTool for its hints.
  void Awake() override;

  // Pokes it open: only from pus. A light tap, the hint goes, the opened pimple fades in.
  void PusOut();
  // Squeezes it: only from pusOut. The opened pimple fades out; half a duration later the
  // welling pus rises and fades, the drop is revealed, the pimple gives way to healed skin.
  void PusEnd();
  // The loop presses on it (whatever its state): the hint goes, a light tap, and after
  // 0.25 s the welling pus fades in.
  void PusAnim();
  // Everything but the healed skin goes, at once.
  void Hide() override;
  // Its own transform, where the stick works.
  Transform& GetTransform() override;

  // The lancet may poke it (untouched).
  bool CheckCanPusout() const { return currentStatus == StatusAcne::pus; }
  // The loop may squeeze it (poked open).
  bool CheckCanPusEnd() const { return currentStatus == StatusAcne::pusOut; }

 private:
  void ShowSuggest(bool _on);

  bool lancetArrived_ = false;  // the first StickAcne arrival has been seen
};

}  // namespace rp
