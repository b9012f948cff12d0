#include "features/masks/page_curl_book.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/ui/rect_transform.h"

namespace rp {

Rect PageCurlBook::pageRect() const { return RectTransform::Of(gameObject()).rect(); }

PageCurlFold PageCurlBook::fold() const {
  const Rect page = pageRect();
  return PageCurlFold(page, state_ == State::Flat ? Vec2{page.x, page.y} : corner_);
}

bool PageCurlBook::interactable() const {
  return isInteractable && (state_ == State::Flat || state_ == State::Dragging);
}

void PageCurlBook::StartDragLeftPage() {
  if (!interactable() || state_ == State::Dragging) return;
  corner_ = fold().startCorner();
  state_ = State::Dragging;
}

void PageCurlBook::ReleasePage() {
  if (state_ != State::Dragging) return;
  const PageCurlFold current = fold();
  if (current.pastHalfway())
    TweenCornerTo(current.turnedCorner(), State::Turned);
  else
    TweenCornerTo(current.startCorner(), State::Flat);
}

void PageCurlBook::TweenCornerTo(Vec2 target, State arrival) {
  state_ = arrival == State::Turned ? State::Turning : State::FallingBack;
  Engine& e = engine();
  e.tweens().Kill(this);
  // Both ends lie within the paper's reach, and so does the straight way between them (the
  // reach is convex), so the corner needs no constraining on the way.
  e.tweens()
      .Value<Vec2>(
          this, [this] { return corner_; }, [this](Vec2 v) { corner_ = v; }, target, releaseDuration, &lifeToken())
      .SetEase(arrival == State::Turned ? Ease::OutQuad : Ease::OutCubic)
      .OnComplete([this, arrival] {
        state_ = arrival;
        if (arrival == State::Turned) onFlip.Invoke();
      });
}

bool PageCurlBook::PointerOnPage(Vec2* local) const {
  return RectTransform::Of(gameObject()).ScreenPointToLocalPointInRectangle(engine().input().mousePosition(), local);
}

void PageCurlBook::Update() {
  if (state_ != State::Dragging || !engine().input().GetMouseButton(0)) return;
  Vec2 target;
  if (!PointerOnPage(&target)) return;
  // Frame-rate independent chase: the same share of the gap closes per second.
  const float follow = 1 - std::exp(-followSpeed * engine().time().deltaTime);
  corner_ = PageCurlFold::Constrain(pageRect(), Vec2::Lerp(corner_, target, follow));
}

void PageCurlBook::OnDisable() {
  // A page hidden mid-drag has lost its finger: it lies flat again when shown.
  if (state_ == State::Dragging) state_ = State::Flat;
}

}  // namespace rp
