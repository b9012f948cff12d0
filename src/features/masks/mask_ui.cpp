/*
 * Takes one peel-off page from template to peeled. Awake must run first, because placing, sizing
 * and scaling all read the rectangles and canvas it finds. ShowAt then builds a hidden page and
 * moves the overlay, AciveMask reveals it, and the page's onFlip leads to CurlSkinMaskDone. The
 * page and its widget are held as a pair of references, replaced on each load and cleared on
 * disable.
 */
#include "features/masks/mask_ui.h"

#include "core/flow/feedback_hook.h"
#include "core/static_utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/masks/page_curl_book.h"

namespace rp {

void MaskUI::Awake() {
  rectCurrent = &RectTransform::Of(gameObject());
  // The climb starts at the overlay's own object and ends at the first one with an enabled root
  // canvas; disabled and nested canvases are passed over.
  for (Transform* t = &transform(); t && !rectCanvas; t = t->parent())
    for (Canvas* canvas : t->gameObject().GetComponents<Canvas>())
      if (canvas->enabled() && canvas->isRootCanvas()) {
        canvas_ = canvas;
        rectCanvas = &canvas->rectTransform();
      }
  if (!rectCanvas) Log().error("mask overlay \"{}\": no UI canvas above it, so it cannot follow the face", gameObject().name());
}

void MaskUI::LoadBookNew() {
  Scene& scene = gameObject().scene();
  if (GameObject* old = skinMaskPageCurl.get()) scene.Destroy(old);
  // Both references are dropped before the steps that can fail, so an early return leaves no page
  // and AciveMask only logs a warning.
  skinMaskPageCurl = nullptr;
  book_ = nullptr;
  if (!bookPrefab) {
    Log().error("mask overlay \"{}\": no page template (bookPrefab) to load", gameObject().name());
    return;
  }
  GameObject* page = Instantiate(engine(), *bookPrefab, Vec3{}, Vec3{}, &transform());
  if (!page) return;
  PageCurlBook* widget = page->GetComponentInChildren<PageCurlBook>(true);
  if (!widget) {
    Log().error("{}: no PageCurlBook in the page template of mask overlay \"{}\"", bookPrefab->source(), gameObject().name());
    scene.Destroy(page);
    return;
  }
  page->SetActive(false);
  skinMaskPageCurl = page;
  book_ = widget;
  if (UiImage* face = widget->front.get(); face && maskAfter) face->sprite = maskAfter;
  if (UiImage* face = widget->back.get(); face && maskAfterBack) face->sprite = maskAfterBack;
  // An older page still waiting for its end-of-frame removal may finish a turn; only the
  // live one counts.
  Ref<PageCurlBook> raised(widget);
  widget->onFlip.AddListener(*this, [this, raised] {
    if (raised.get() && raised.get() == book_.get()) CurlSkinMaskDone();
  });
  const Rect overlay = rectCurrent ? rectCurrent->rect() : Rect{};
  RectTransform& placed = RectTransform::Of(*page);
  placed.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  placed.SetSizeDelta({overlay.w, overlay.h});
  // The anchors sit at the overlay's centre, so half the width puts the page's pivot on the right
  // edge: an overlay 300 wide gives x = 150.
  placed.SetAnchoredPosition({overlay.w / 2, 0});
}

float MaskUI::CanvasWorldScale() const {
  Canvas* canvas = canvas_.get();
  Camera* camera = Camera::main(engine());
  if (!canvas || !camera) return 0;
  // The root canvas's scale is its scale factor (screen pixels per canvas unit); asked of
  // the canvas itself, it is right even before the canvas has placed itself this frame.
  return canvas->scaleFactor() * camera->unitsPerPixel();
}

void MaskUI::AciveMask() {
  GameObject* page = skinMaskPageCurl.get();
  if (!page) {
    Log().warn("mask overlay \"{}\": no page loaded to show", gameObject().name());
    return;
  }
  // At scale factor 2 and 0.005 world units per pixel, a canvas unit is 0.01 units and s = 1; at
  // 0.01 units per pixel s = 0.5. A result of 0 leaves the scale as it was.
  if (const float worldPerCanvasUnit = CanvasWorldScale(); worldPerCanvasUnit > 0) {
    const float s = 1 / (worldPerCanvasUnit * 100);
    transform().SetLocalScale({s, s, s});
  }
  // Read after the scaling, which can shift this child in the world; only z is then changed.
  const Vec3 p = page->transform().position();
  page->transform().SetPosition({p.x, p.y, 0});
  page->SetActive(true);
}

// The page is only switched off here: both references stay set until the next load or OnDisable.
void MaskUI::CurlSkinMaskDone() {
  if (GameObject* page = skinMaskPageCurl.get()) page->SetActive(false);
  IFeedback& feedback = FeedbackHook::Of(engine());
  feedback.PlaySoundEffect("peel_off");
  feedback.VibrationLight();
}

// LoadBookNew is virtual, so a subclass's version runs here. The page loads even when Awake found
// no canvas; only the move is skipped.
void MaskUI::ShowAt(Vec3 worldPoint) {
  LoadBookNew();
  if (RectTransform* canvas = rectCanvas.get(); canvas && rectCurrent)
    rectCurrent->SetAnchoredPosition(StaticUtils::WorldToCanvas(*canvas, worldPoint));
}

void MaskUI::OnDisable() {
  // The page is part of the overlay's scene (reached through it: the engine may be shutting down).
  if (GameObject* page = skinMaskPageCurl.get()) page->scene().Destroy(page);
  skinMaskPageCurl = nullptr;
  book_ = nullptr;
}

}  // namespace rp
