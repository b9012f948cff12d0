/*
 * Lays out, draws and hit-tests a tree of UI elements through one recursive walk, to which each
 * operation passes its own visitor. The work belongs to the root canvas: inner canvases return
 * early or hand layout to the outer one, and their elements are reached by the outer walk.
 * PlaceRoot runs before walks that need positions, since the root's transform is what turns canvas
 * units into screen pixels. Layout is a side effect of walking, so each walk refreshes it.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <optional>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/render_backend.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_context.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_screen.h"

namespace rp {

namespace {

// What the ancestors of a node impose on it while a canvas is walked.
struct WalkState {
  float alpha = 1;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;  // screen pixels, valid when clipped
};

// Rectangles that don't overlap give a zero size, not a negative one: spans 0..10 and 20..30 give
// x0 = 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Lays out `t` inside `parentRect` and visits its graphic, then its children, in draw order.
template <class Visit>
void Walk(Transform& t, const Rect& parentRect, WalkState state, Visit& visit) {
  GameObject& go = t.gameObject();
  // Skips the whole subtree, so rectangles below an inactive object are not laid out either.
  if (!go.activeSelf()) return;
  RectTransform* rt = nullptr;
  Graphic* graphic = nullptr;
  bool masks = false;
  // Gathers everything in one pass before visiting, so a group affects the graphic on its own
  // object wherever it stands in the component list. The first RectTransform and the first active
  // graphic win. The state is a copy, so changes reach descendants but not siblings.
  for (auto& c : go.components()) {
    Component* comp = c.get();
    if (auto* r = dynamic_cast<RectTransform*>(comp)) {
      if (!rt) rt = r;
    } else if (auto* g = dynamic_cast<Graphic*>(comp)) {
      if (!graphic && g->isActiveAndEnabled()) graphic = g;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
      if (!group->isActiveAndEnabled()) continue;
      if (group->ignoreParentGroups) {
        state.alpha = group->alpha;
        state.blocksRaycasts = group->blocksRaycasts;
      } else {
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      }
    } else if (auto* mask = dynamic_cast<RectMask2D*>(comp)) {
      masks = masks || mask->isActiveAndEnabled();
    }
  }
  // Without a RectTransform, the children are laid out in an empty rectangle.
  Rect own = rt ? rt->ApplyLayout(parentRect) : Rect{};
  if (graphic) visit(*graphic, state);
  // Applied after the visit, so a mask clips its descendants but not the graphic on its own
  // object. Nested masks narrow the clip to their common area.
  if (masks && rt) {
    Rect r = rt->screenRect();
    state.clip = state.clipped ? Intersect(state.clip, r) : r;
    state.clipped = true;
  }
  for (Transform* child : t.children()) Walk(*child, own, state, visit);
}

// Flips y from bottom-up screen space to top-down output rows and rounds outwards, so partly
// covered pixels stay visible. With height 100, y = 10.5 and h = 20 give top 69 and bottom 90.
std::optional<RectI> ToOutputClip(const Rect& screen, float outputHeight) {
  int x0 = int(std::floor(screen.x)), x1 = int(std::ceil(screen.x + screen.w));
  int top = int(std::floor(outputHeight - (screen.y + screen.h))), bottom = int(std::ceil(outputHeight - screen.y));
  return RectI{x0, top, x1 - x0, bottom - top};
}

}  // namespace

Canvas::Canvas() {
  static uint64_t created = 0;
  creationRank_ = ++created;
}

void Canvas::Awake() { RectTransform::Of(gameObject()).rootOf_ = this; }

void Canvas::OnEnable() {
  UiEventSystem::Of(engine()).AddCanvas(this);
  if (isRootCanvas()) PlaceRoot();  // world positions read before the first frame are right too
}

void Canvas::OnDisable() { UiEventSystem::Of(engine()).RemoveCanvas(this); }

// Clears the link only while it still names this canvas, so another canvas that has taken it over
// keeps it.
void Canvas::OnDestroy() {
  if (auto* rt = gameObject().GetComponent<RectTransform>(); rt && rt->rootOf_ == this) rt->rootOf_ = nullptr;
}

// Disabled canvases and those awaiting destruction don't count, so an inner canvas becomes a root
// once no other canvas remains above it.
bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    for (auto* c : t->gameObject().GetComponents<Canvas>())
      if (c->enabled() && !c->destroyRequested()) return false;
  return true;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

Vec2 Canvas::screenSize() const { return UiScreen::OutputSize(engine()); }

float Canvas::scaleFactor() const {
  auto* scaler = gameObject().GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->ScaleFactorFor(screenSize()) : 1.0f;
}

// A 1080x1920 screen at factor 2 gives a 540x960 rectangle starting at (-270, -480).
Rect Canvas::canvasRect() const {
  Vec2 screen = screenSize();
  float s = scaleFactor();
  Vec2 size = screen / s;
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

Vec2 Canvas::ViewportToCanvasPoint(Vec2 viewport) const { return ViewportToCanvasPoint(rectTransform(), viewport); }

Vec2 Canvas::ViewportToCanvasPoint(const RectTransform& canvasRect, Vec2 viewport) {
  Rect r = canvasRect.rect();
  return {viewport.x * r.w - r.w / 2, viewport.y * r.h - r.h / 2};
}

// Writes each value only when it differs, so an unchanged screen leaves the transform untouched.
void Canvas::PlaceRoot() {
  Vec2 screen = screenSize();
  float s = scaleFactor();
  Transform& t = transform();
  Vec3 centre{screen.x / 2, screen.y / 2, 0};
  Vec3 scale{s, s, 1};
  if (Transform* parent = t.parent()) {
    Vec3 ps = parent->lossyScale();
    // Cancels the parent's scale: for s = 2 under a parent scaled by 4, the local scale is 0.5. A
    // zero parent scale can't be divided out, so s is used as it is.
    scale = {ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, 1};
    if (t.position() != centre) t.SetPosition(centre);
  } else if (t.localPosition() != centre) {
    t.SetLocalPosition(centre);
  }
  if (t.localScale() != scale) t.SetLocalScale(scale);
  Quat q = t.localRotation();
  if (q.x != 0 || q.y != 0 || q.z != 0 || q.w != 1) t.SetLocalRotation(Quat::Identity());
}

void Canvas::UpdateLayout() {
  // A false result means an ancestor holds a canvas, so parent() is not null in this branch.
  if (!isRootCanvas()) {
    // An inner canvas is laid out by the canvas that holds it.
    if (auto* outer = transform().parent()->gameObject().GetComponentInParent<Canvas>()) outer->UpdateLayout();
    return;
  }
  PlaceRoot();
  // The visitor does nothing because the walk itself applies the layout.
  auto none = [](Graphic&, const WalkState&) {};
  Walk(transform(), canvasRect(), WalkState{}, none);
}

void Canvas::DrawScreen(RenderBackend& backend) {
  if (!isRootCanvas() || !isActiveAndEnabled()) return;
  PlaceRoot();
  Vec2i output = backend.outputSize();
  UiDrawContext ctx{engine(), backend, float(output.y), scaleFactor(), 1};
  // Tracks the clip last sent, so neighbouring graphics under the same mask share one SetClip
  // call.
  std::optional<RectI> currentClip;
  auto draw = [&](Graphic& g, const WalkState& state) {
    if (state.alpha <= 0) return;
    std::optional<RectI> clip;
    if (state.clipped) {
      clip = ToOutputClip(state.clip, ctx.outputHeight);
      if (clip->Empty()) return;
    }
    if (clip != currentClip) {
      backend.SetClip(clip);
      currentClip = clip;
    }
    ctx.alpha = state.alpha;
    g.Draw(ctx);
  };
  Walk(transform(), canvasRect(), WalkState{}, draw);
  // Lifts the last clip so that it doesn't cut what is drawn next.
  if (currentClip) backend.SetClip(std::nullopt);
}

bool Canvas::HidesOutput(const RenderBackend& backend) {
  if (!isRootCanvas() || !isActiveAndEnabled()) return false;
  PlaceRoot();
  const Vec2i output = backend.outputSize();
  const Vec2 screen{float(output.x), float(output.y)};
  bool hides = false;
  auto cover = [&](Graphic& g, const WalkState& state) {
    // Clipped graphics are never counted as covering, even if their clip spans the screen.
    hides = hides || (!state.clipped && g.HidesScreen(screen, state.alpha));
  };
  Walk(transform(), canvasRect(), WalkState{}, cover);
  return hides;
}

// Transparent and clipped graphics are included, although DrawScreen would skip them, so their
// textures are kept for when they show again.
void Canvas::KeepTextures(TextureCache& textures) {
  if (!isRootCanvas() || !isActiveAndEnabled()) return;
  auto keep = [&](Graphic& g, const WalkState&) { g.KeepTextures(textures); };
  Walk(transform(), canvasRect(), WalkState{}, keep);
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<UiHit>& out) {
  if (!isRootCanvas() || !isActiveAndEnabled()) return;
  PlaceRoot();
  int depth = 0;
  auto hit = [&](Graphic& g, const WalkState& state) {
    // Counted before any test, so depth follows draw order even when graphics in between are
    // rejected.
    ++depth;
    if (!g.raycastTarget || !state.blocksRaycasts) return;
    if (state.clipped && !state.clip.Contains(screenPoint)) return;
    if (!g.HitTest(screenPoint)) return;
    out.push_back(UiHit{&g.gameObject(), &g, sortingOrder, depth});
  };
  Walk(transform(), canvasRect(), WalkState{}, hit);
}

}  // namespace rp
