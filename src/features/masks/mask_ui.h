#pragma once
// MaskUI: a peel-off overlay placed over the face, the base of the four overlays (skin
// mask, eye patch, nose strip, bandage). When its message comes it loads a fresh page from
// `bookPrefab` (the used mask on the front, its back on the other side), moves itself over
// the world point, and shows the page when the work under it is done; the player then
// peels the page off, which plays "peel_off", taps a light vibration and lets the subclass
// report. Each subclass subscribes to its channels in Awake, for its own lifetime.
//
// The overlay belongs directly under the UI root canvas, anchored at its centre: its
// anchored position is the world point converted to that canvas. `rectCanvas` is the
// RectTransform of the nearest root canvas above the overlay, taken when it wakes.
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class Canvas;
class GameObject;
class PageCurlBook;
class RectTransform;
class Sprite;
class Template;

class MaskUI : public Component {
 public:
  // The UI root's rectangle, found when the overlay wakes.
  Ref<RectTransform> rectCanvas;
  // The overlay's own rectangle, found when it wakes.
  Ref<RectTransform> rectCurrent;
  // The live page-curl instance (the template's root), or none.
  Ref<GameObject> skinMaskPageCurl;
  // Template of the page-curl widget (template "bookPrefab").
  std::shared_ptr<Template> bookPrefab;
  // Picture on the page's front, the used mask (template "maskAfter").
  std::shared_ptr<Sprite> maskAfter;
  // Picture on the page's back (template "maskAfterBack").
  std::shared_ptr<Sprite> maskAfterBack;

  // Replaces the live page with a fresh, hidden one from `bookPrefab`: its front shows
  // `maskAfter`, its back `maskAfterBack` (each only when set, else the template's own), it
  // is as large as the overlay and its spine lies on the overlay's right edge.
  virtual void LoadBookNew();
  // Shows the page, the overlay scaled so that the page matches the face at the current
  // zoom: 1 / (world units per canvas unit of the UI root x 100).
  void AciveMask();
  // The page has been turned: hides it, plays "peel_off" and taps a light vibration.
  virtual void CurlSkinMaskDone();

  // The live page's widget, or null.
  PageCurlBook* book() const { return book_.get(); }

  void Awake() override;
  // Destroys the live page.
  void OnDisable() override;

 protected:
  // LoadBookNew, then the overlay moves over `worldPoint` on the UI root canvas.
  void ShowAt(Vec3 worldPoint);

 private:
  // World units per canvas unit of the UI root (0 when there is no root or no camera).
  float CanvasWorldScale() const;

  Ref<Canvas> canvas_;  // the root canvas whose rectangle is rectCanvas
  Ref<PageCurlBook> book_;
};

}  // namespace rp
