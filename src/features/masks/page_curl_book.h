#pragma once
// PageCurlBook: our page-curl widget, one page of a peel-off overlay. The page is this
// object's rectangle; its right edge is the spine it turns over and its bottom-left corner
// is what the player pulls. A press (through FlipCustom) starts dragging that corner
// towards the finger; while the finger is down the corner follows it, held where the paper
// can reach, and the page folds along the line halfway between the corner's start and where
// it is (the faces draw the flat and the lifted parts). Let go nearer the start, the corner
// tweens back and nothing else happens; let go past the spine, it tweens on until the page
// has turned and onFlip is raised, once. A turned page takes no more input.
//
// The two faces are PageCurlFace children (front drawn first, back over it); both must
// cover the page's rectangle.
#include "common/page_curl.h"
#include "engine/ref.h"
#include "engine/ui/ui_event.h"
#include "features/masks/page_curl_face.h"
#include "features/masks/page_curl_fold.h"

namespace rp {

class PageCurlBook : public PageCurl {
 public:
  // The side showing the front image while the page lies flat (template "front").
  Ref<PageCurlFace> front;
  // The side that shows on the lifted part (template "back").
  Ref<PageCurlFace> back;
  // Authored switch: false makes the page ignore the pointer (template "interactable").
  bool isInteractable = true;
  // How fast the corner catches up with the finger, per second.
  float followSpeed = 15;
  // Seconds the corner takes to fall back or to finish the turn once let go.
  float releaseDuration = 0.3f;
  // Raised once, when the page has turned right over.
  UiEvent<> onFlip;

  void StartDragLeftPage() override;
  void ReleasePage() override;
  // True while the page lies flat or is being dragged and the switch is on.
  bool interactable() const override;

  // The current fold, in this object's rectangle.
  PageCurlFold fold() const;
  // Where the pulled corner is now, in this object's rectangle.
  Vec2 corner() const { return fold().corner(); }
  bool dragging() const { return state_ == State::Dragging; }
  // The turn is over and onFlip has been raised.
  bool turned() const { return state_ == State::Turned; }

  void Update() override;
  void OnDisable() override;

 private:
  enum class State { Flat, Dragging, FallingBack, Turning, Turned };

  Rect pageRect() const;
  // The pointer in this object's rectangle; false when it cannot be placed there.
  bool PointerOnPage(Vec2* local) const;
  void TweenCornerTo(Vec2 target, State arrival);

  State state_ = State::Flat;
  Vec2 corner_;  // meaningful away from Flat; a flat page's corner is its start corner
};

}  // namespace rp
