/*
 * Drives sliders and scroll lists both through their setters and through simulated pointer input.
 * WidgetScene owns the engine and canvas, and MakeSlider and MakeList build a widget in it and
 * return pointers to its parts. Pointer events go into the engine's input and take effect on the
 * tick that follows, so a widget's state is read only after that tick. Expected values come from
 * turning screen pixels into canvas units at 0.5 pixels a unit.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_image.h"

namespace rp {
namespace {

constexpr float kDt = 1.0f / 60;

// A 540x960 window over a 1080x1920 reference: 0.5 screen pixels per canvas unit, the
// canvas centre at screen (270, 480).
struct WidgetScene {
  Engine engine;
  Canvas* canvas = nullptr;

  WidgetScene() {
    GameObject* go = engine.scene().CreateObject("Canvas");
    go->AddComponent<CanvasScaler>();
    canvas = go->AddComponent<Canvas>();
  }
  // Pass false for image to get an element that only arranges its children and draws nothing
  // itself.
  RectTransform* Add(const char* name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size,
                     bool image = true) {
    GameObject* go = engine.scene().CreateObject(name, &parent);
    auto& rt = RectTransform::Of(*go);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    if (image) go->AddComponent<UiImage>();
    return &rt;
  }
  void Pointer(PointerEvent::Type type, Vec2 screen) {
    // The event is queued first and the tick then handles it, so each call also moves time on by
    // one frame. That spacing matters to the flick test, where speed comes from distance over
    // time.
    engine.input().Inject({type, screen});
    engine.Tick(kDt);
  }
};

// A 400x40 horizontal slider at the canvas centre (screen x 170..370) with a fill area and
// a handle area that stretch over it.
struct SliderRig {
  // These point into the WidgetScene that built them, so the rig must not be used after that scene
  // is gone.
  Slider* slider;
  RectTransform* fill;
  RectTransform* handle;
};

SliderRig MakeSlider(WidgetScene& ui) {
  RectTransform* body = ui.Add("Slider", ui.canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 40});
  RectTransform* fillArea = ui.Add("Fill Area", body->transform(), {0, 0}, {1, 1}, {}, {}, false);
  RectTransform* fill = ui.Add("Fill", fillArea->transform(), {0, 0}, {1, 1}, {}, {});
  RectTransform* handleArea = ui.Add("Handle Area", body->transform(), {0, 0}, {1, 1}, {}, {}, false);
  // The handle stretches to the area's height but keeps a fixed width of 40, because its two x
  // anchors are equal. The slider moves both together.
  RectTransform* handle = ui.Add("Handle", handleArea->transform(), {0, 0}, {0, 1}, {}, {40, 0});
  auto* slider = body->gameObject().AddComponent<Slider>();
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->maxValue = 10;
  // Comes last, once the range and both rects are set, so that fill and handle start in the place
  // that matches the value.
  slider->SetValueWithoutNotify(0);
  return {slider, fill, handle};
}

TEST(UiSlider, ValueIsClampedRoundedAndMovesFillAndHandle) {
  WidgetScene ui;
  SliderRig rig = MakeSlider(ui);
  std::vector<float> changes;
  rig.slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

  rig.slider->SetValue(15);
  EXPECT_FLOAT_EQ(rig.slider->value(), 10);
  EXPECT_FLOAT_EQ(rig.fill->anchorMax().x, 1);
  rig.slider->SetValue(-3);
  EXPECT_FLOAT_EQ(rig.slider->value(), 0);
  rig.slider->SetValue(0);  // unchanged: no notification
  rig.slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(rig.fill->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(rig.handle->anchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(rig.handle->anchorMax().x, 0.25f);
  rig.slider->wholeNumbers = true;
  rig.slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(rig.slider->value(), 3);
  // Listeners get the clamped and rounded values, not the requested ones: 15 arrives as 10, -3 as
  // 0 and 3.4 as 3.
  EXPECT_EQ(changes, (std::vector<float>{10, 0, 2.5f, 3}));

  rig.slider->direction = SliderDirection::RightToLeft;
  rig.slider->SetValueWithoutNotify(4);
  // The value 4 of 10 fills 0.4 of the width from the right, so the fill runs from 1 - 0.4 = 0.6
  // to 1.
  EXPECT_FLOAT_EQ(rig.fill->anchorMin().x, 0.6f);
  EXPECT_FLOAT_EQ(rig.fill->anchorMax().x, 1);
}

TEST(UiSlider, PressAndDragSetTheValueUnderThePointer) {
  WidgetScene ui;
  SliderRig rig = MakeSlider(ui);
  std::vector<float> changes;
  rig.slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

  ui.Pointer(PointerEvent::Type::Down, {220, 480});  // a quarter of the way along
  // The slider spans 200 pixels from x 170: (220 - 170) / 200 = 0.25, times 10 gives 2.5. Two
  // pixels more add 0.1.
  EXPECT_NEAR(rig.slider->value(), 2.5f, 1e-4f);
  ui.Pointer(PointerEvent::Type::Move, {222, 480});  // no drag threshold for sliders
  EXPECT_NEAR(rig.slider->value(), 2.6f, 1e-4f);
  // This point is also well below the slider, yet the drag goes on: a press that began on the
  // slider keeps control until it is released.
  ui.Pointer(PointerEvent::Type::Move, {500, 300});  // far past the end
  EXPECT_FLOAT_EQ(rig.slider->value(), 10);
  ui.Pointer(PointerEvent::Type::Up, {500, 300});
  // One change for the press and one for each move. The release repeats the last position and adds
  // none.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_FLOAT_EQ(changes.back(), 10);

  rig.slider->interactable = false;
  // The left end would mean 0 on an active slider, so a value still at 10 shows that the press was
  // ignored.
  ui.Pointer(PointerEvent::Type::Down, {170, 480});
  ui.Pointer(PointerEvent::Type::Up, {170, 480});
  EXPECT_FLOAT_EQ(rig.slider->value(), 10);
}

// A 400x400 vertical list at the centre (screen y 380..580) with 1200 units of content
// hanging from its top edge.
struct ListRig {
  ScrollRect* scroll;
  RectTransform* content;
};

ListRig MakeList(WidgetScene& ui) {
  RectTransform* view = ui.Add("List", ui.canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400});
  RectTransform* content = ui.Add("Content", view->transform(), {0.5f, 1}, {0.5f, 1}, {}, {400, 1200}, false);
  content->SetPivot({0.5f, 1});
  // Add placed the content before its pivot moved to the top edge. Setting the position again puts
  // that edge exactly on the top of the viewport.
  content->SetAnchoredPosition({});
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  return {scroll, content};
}

TEST(UiScrollRect, DragMovesTheContentWithinTheViewport) {
  WidgetScene ui;
  ListRig list = MakeList(ui);
  // With inertia off the content moves only with the pointer, so exact positions can be checked
  // after each event.
  list.scroll->inertia = false;
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1);  // at the top

  ui.Pointer(PointerEvent::Type::Down, {270, 400});
  ui.Pointer(PointerEvent::Type::Move, {270, 450});
  ui.Pointer(PointerEvent::Type::Move, {300, 550});  // 150 px up: 300 units; sideways is locked
  EXPECT_NEAR(list.content->anchoredPosition().y, 300, 1e-3f);
  EXPECT_FLOAT_EQ(list.content->anchoredPosition().x, 0);
  // The content can travel 1200 - 400 = 800 units. The normalized position is 1 at the top, so 300
  // units down the list is 1 - 300 / 800 = 0.625.
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0.625f, 1e-4f);
  ui.Pointer(PointerEvent::Type::Move, {300, 2000});  // way past the bottom of the content
  EXPECT_NEAR(list.content->anchoredPosition().y, 800, 1e-3f);
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0, 1e-4f);
  ui.Pointer(PointerEvent::Type::Move, {300, -2000});  // and past its top
  EXPECT_NEAR(list.content->anchoredPosition().y, 0, 1e-3f);
  ui.Pointer(PointerEvent::Type::Up, {300, -2000});

  list.scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(list.content->anchoredPosition().y, 400, 1e-3f);
}

TEST(UiScrollRect, ContentGlidesAfterAFlickAndStopsAtTheEdge) {
  WidgetScene ui;
  ListRig list = MakeList(ui);
  std::vector<Vec2> positions;
  list.scroll->onValueChanged.AddListener([&](Vec2 p) { positions.push_back(p); });
  ui.Pointer(PointerEvent::Type::Down, {270, 400});
  // Each move is 10 pixels, or 20 units, in one frame, which gives the release a speed to glide
  // with.
  for (int i = 1; i <= 4; ++i) ui.Pointer(PointerEvent::Type::Move, {270, 400 + 10.0f * i});
  ui.Pointer(PointerEvent::Type::Up, {270, 440});
  float released = list.content->anchoredPosition().y;
  EXPECT_GT(list.scroll->velocity().y, 0);
  ui.engine.Tick(kDt);
  float glided = list.content->anchoredPosition().y;
  EXPECT_GT(glided, released);
  // Ten seconds of frames, enough for the glide to die out. The velocity is then compared exactly,
  // so it must end at zero and not just become very small.
  for (int i = 0; i < 600; ++i) ui.engine.Tick(kDt);
  EXPECT_EQ(list.scroll->velocity(), (Vec2{}));
  float rest = list.content->anchoredPosition().y;
  EXPECT_GE(rest, glided);
  EXPECT_LE(rest, 800);
  EXPECT_FALSE(positions.empty());

  // A fast flick runs into the end of the list and stops there.
  ui.Pointer(PointerEvent::Type::Down, {270, 400});
  // At 120 units a frame the drag alone asks for 480 units, and the glide has to cover the rest of
  // the way to the limit of 800.
  for (int i = 1; i <= 4; ++i) ui.Pointer(PointerEvent::Type::Move, {270, 400 + 60.0f * i});
  ui.Pointer(PointerEvent::Type::Up, {270, 640});
  for (int i = 0; i < 600; ++i) ui.engine.Tick(kDt);
  EXPECT_NEAR(list.content->anchoredPosition().y, 800, 1e-3f);
  EXPECT_EQ(list.scroll->velocity(), (Vec2{}));
}

}  // namespace
}  // namespace rp
