/*
 * Slides an element between its resting place and a waiting place `offset` away, using one tween
 * keyed by the rect. Awake records the resting place, which the other methods build on, so it has
 * to run first.
 */
#include "ui/screens/anim_ui.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/rect_transform.h"

namespace rp {

void AnimUI::Awake() {
  if (!rect) rect = &RectTransform::Of(gameObject());
  // Read before the move below, or the waiting place would become the resting one. With posRoot
  // (0, 100) and offset (0, 300) the element waits at (0, 400).
  posRoot = rect->anchoredPosition();
  rect->SetAnchoredPosition(posRoot + offset);
}

void AnimUI::Action(std::function<void()> callback) { SlideTo(posRoot, std::move(callback)); }

void AnimUI::ReverseAnim() { SlideTo(posRoot + offset, {}); }

void AnimUI::ResetDefault() {
  if (!rect) return;
  engine().tweens().Kill(rect.get());
  rect->SetAnchoredPosition(posRoot + offset);
}

void AnimUI::OnDisable() { ResetDefault(); }

void AnimUI::SlideTo(Vec2 target, std::function<void()> done) {
  RectTransform* rt = rect.get();
  if (!rt) return;
  // A new slide replaces the one under way, so the element never fights itself.
  engine().tweens().Kill(rt);
  engine()
      .tweens()
      .Value<Vec2>(rt, [rt] { return rt->anchoredPosition(); }, [rt](Vec2 p) { rt->SetAnchoredPosition(p); }, target,
                   duration, &rt->lifeToken())
      .SetEase(easeAnim)
      .OnComplete(std::move(done));
}

}  // namespace rp
