/*
 * Builds small canvases in an engine and sends pointer events through its input, checking which
 * objects are hit and how buttons and scroll lists react. UiScene holds the shared steps: it
 * creates canvases and images, injects one event and then ticks, since events are acted on during
 * a Tick. Sizes are given in canvas units but pointer positions in screen pixels, and one unit is
 * half a pixel here. Hit tests through RaycastAll need no Tick, so a change of order, layer or
 * activity can be checked at once.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_image.h"

namespace rp {
namespace {

constexpr float kDt = 1.0f / 60;

// Builds UI in a 540x960 window with a 1080x1920 reference (0.5 screen pixels per unit).
struct UiScene {
  Engine engine;

  Canvas* AddCanvas(const char* name, int order) {
    GameObject* go = engine.scene().CreateObject(name);
    go->layer = UiEventSystem::kUiLayer;
    go->AddComponent<CanvasScaler>();
    auto* canvas = go->AddComponent<Canvas>();
    // A higher order lies in front when several canvases cover the same point.
    canvas->sortingOrder = order;
    return canvas;
  }
  // An image of `size` units centred at `position` (units from the parent's centre).
  UiImage* AddImage(const char* name, Transform& parent, Vec2 position, Vec2 size) {
    GameObject* go = engine.scene().CreateObject(name, &parent);
    go->layer = UiEventSystem::kUiLayer;
    auto& rt = RectTransform::Of(*go);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return go->AddComponent<UiImage>();
  }
  // Lists the hits from the topmost to the rearmost, so front() is the object that covers the
  // others.
  std::vector<std::string> HitNames(Vec2 screen) {
    std::vector<std::string> names;
    for (GameObject* go : UiEventSystem::Of(engine).RaycastAll(screen)) names.push_back(go->name());
    return names;
  }
  // Queues the event and runs one frame to have it handled. Press, MoveTo and Release must follow
  // one another as a real pointer would.
  void Press(Vec2 screen) {
    engine.input().Inject({PointerEvent::Type::Down, screen});
    engine.Tick(kDt);
  }
  void MoveTo(Vec2 screen) {
    engine.input().Inject({PointerEvent::Type::Move, screen});
    engine.Tick(kDt);
  }
  void Release(Vec2 screen) {
    engine.input().Inject({PointerEvent::Type::Up, screen});
    engine.Tick(kDt);
  }
};

constexpr Vec2 kCentre{270, 480};

TEST(UiEventSystem, RaycastFindsTheTopmostTargetAcrossCanvases) {
  UiScene ui;
  Canvas* main = ui.AddCanvas("Main", 0);
  ui.AddImage("Back", main->transform(), {0, 0}, {1080, 1920});
  ui.AddImage("Card", main->transform(), {0, 0}, {400, 400});
  // Holder is 10 units wide, just enough to cover the centre. Label inside it is much larger but
  // is no raycast target, so it must not appear in any list.
  UiImage* label = ui.AddImage("Label", ui.AddImage("Holder", main->transform(), {0, 0}, {10, 10})->transform(), {0, 0}, {300, 300});
  label->raycastTarget = false;
  // Later siblings lie above earlier ones, hence the reverse order of creation.
  EXPECT_EQ(ui.HitNames(kCentre), (std::vector<std::string>{"Holder", "Card", "Back"}));
  // Card is 400 units wide, 200 pixels, and covers x 170 to 370. At 420 only Back is left.
  EXPECT_EQ(ui.HitNames({270 + 150, 480}), (std::vector<std::string>{"Back"}));

  // A popup canvas with a higher sorting order covers the main one; a lower one goes behind.
  Canvas* popup = ui.AddCanvas("Popup", 10);
  UiImage* veil = ui.AddImage("Veil", popup->transform(), {0, 0}, {1080, 1920});
  EXPECT_EQ(ui.HitNames(kCentre).front(), "Veil");
  popup->sortingOrder = -1;
  EXPECT_EQ(ui.HitNames(kCentre).back(), "Veil");
  popup->sortingOrder = 10;

  // A group that lets raycasts through, and inactive objects, are skipped.
  auto* group = veil->gameObject().AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(ui.HitNames(kCentre).front(), "Holder");
  group->blocksRaycasts = true;
  veil->gameObject().SetActive(false);
  EXPECT_EQ(ui.HitNames(kCentre).front(), "Holder");
  // Veil is switched on again below, but its canvas is now inactive, which hides it all the same.
  popup->gameObject().SetActive(false);
  veil->gameObject().SetActive(true);
  EXPECT_EQ(ui.HitNames(kCentre).front(), "Holder");
}

TEST(UiEventSystem, MaskClipsHitsToItsRectangle) {
  UiScene ui;
  Canvas* canvas = ui.AddCanvas("Main", 0);
  UiImage* viewport = ui.AddImage("Viewport", canvas->transform(), {0, 0}, {200, 200});
  viewport->raycastTarget = false;
  viewport->gameObject().AddComponent<RectMask2D>();
  ui.AddImage("Item", viewport->transform(), {0, 0}, {600, 200});
  EXPECT_EQ(ui.HitNames(kCentre), (std::vector<std::string>{"Item"}));
  // The mask is 200 units wide and covers x 220 to 320, while the item's 600 units cover 120 to
  // 420. So x 370 lies on the item but is clipped.
  EXPECT_TRUE(ui.HitNames({270 + 100, 480}).empty());  // inside the item, outside the mask
}

TEST(UiEventSystem, PointerOverUiCountsOnlyTheUiLayer) {
  UiScene ui;
  Canvas* canvas = ui.AddCanvas("Main", 0);
  UiImage* card = ui.AddImage("Card", canvas->transform(), {0, 0}, {200, 200});
  UiEventSystem& events = UiEventSystem::Of(ui.engine);
  ui.MoveTo(kCentre);
  EXPECT_TRUE(events.IsPointerOverUI());
  // The object stays under the pointer; only its layer changes, and the answer follows without
  // another Tick.
  card->gameObject().layer = 0;
  EXPECT_FALSE(events.IsPointerOverUI());
  card->gameObject().layer = UiEventSystem::kUiLayer;
  ui.MoveTo({10, 10});
  EXPECT_FALSE(events.IsPointerOverUI());
}

TEST(UiEventSystem, ButtonClicksOnPressAndReleaseOverIt) {
  UiScene ui;
  Canvas* canvas = ui.AddCanvas("Main", 0);
  UiImage* image = ui.AddImage("Play", canvas->transform(), {0, 0}, {300, 120});
  auto* button = image->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  ui.Press(kCentre);
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(image->tint(), button->pressedColor);
  // The scale moves over several frames, unlike the tint, which has changed right after the press.
  // Ten frames are about 0.17 s.
  for (int i = 0; i < 10; ++i) ui.engine.Tick(kDt);
  EXPECT_NEAR(button->transform().localScale().x, button->pressedScale, 1e-4f);  // shrinks while held
  ui.Release(kCentre);
  EXPECT_EQ(clicks, 1);
  for (int i = 0; i < 10; ++i) ui.engine.Tick(kDt);
  EXPECT_NEAR(button->transform().localScale().x, 1, 1e-4f);
  EXPECT_EQ(image->tint(), button->normalColor);

  // Released somewhere else: no click.
  ui.Press(kCentre);
  // The pointer leaves the button before the release, so press and release are not over the same
  // object.
  ui.MoveTo({20, 20});
  ui.Release({20, 20});
  EXPECT_EQ(clicks, 1);

  // Switched off directly or through a group: no click, and the disabled tint.
  button->interactable = false;
  ui.Press(kCentre);
  ui.Release(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image->tint(), button->disabledColor);
  button->interactable = true;
  // The group sits on the canvas, above the button, and switches off whatever lies below it, even
  // though the button's own flag is true again.
  canvas->gameObject().AddComponent<CanvasGroup>()->interactable = false;
  ui.Press(kCentre);
  ui.Release(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST(UiEventSystem, ListenerOfADestroyedOwnerIsNotCalled) {
  UiScene ui;
  Canvas* canvas = ui.AddCanvas("Main", 0);
  auto* button = ui.AddImage("Play", canvas->transform(), {0, 0}, {300, 120})->gameObject().AddComponent<Button>();
  GameObject* panel = ui.engine.scene().CreateObject("Panel");
  auto* owner = panel->AddComponent<RectTransform>();
  int calls = 0;
  // The listener is tied to owner's life. Panel is not part of the button's canvas, so the button
  // lives on without it.
  button->onClick.AddListener(*owner, [&] { ++calls; });
  ui.engine.scene().Destroy(panel);
  // Destruction waits for the end of the frame, so this Tick has to come before the click.
  ui.engine.Tick(kDt);
  ui.Press(kCentre);
  ui.Release(kCentre);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(button->onClick.listenerCount(), 0);
}

TEST(UiEventSystem, DraggingAListFromOneOfItsButtonsScrollsInsteadOfClicking) {
  UiScene ui;
  Canvas* canvas = ui.AddCanvas("Main", 0);
  UiImage* view = ui.AddImage("List", canvas->transform(), {0, 0}, {400, 400});
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->horizontal = false;
  // Without inertia the content stops where the pointer lets go, which makes the final position
  // exact.
  scroll->inertia = false;
  UiImage* content = ui.AddImage("Content", view->transform(), {0, 0}, {400, 1200});
  // The scroll rect moves the object set here. It is 1200 units tall in a view of 400, so a shift
  // of 100 stays within its range.
  scroll->content = &content->rectTransform();
  auto* item = ui.AddImage("Item", content->transform(), {0, 0}, {300, 100})->gameObject().AddComponent<Button>();
  int clicks = 0;
  item->onClick.AddListener([&] { ++clicks; });

  ui.Press(kCentre);
  ui.MoveTo({270, 490});
  ui.MoveTo({270, 530});
  // Once the drag has begun the list takes over the pointer and the button gives up its press, so
  // the release does not click.
  EXPECT_FALSE(item->isPressed());
  ui.Release({270, 530});
  EXPECT_EQ(clicks, 0);
  // 50 screen pixels are 100 canvas units.
  EXPECT_NEAR(content->rectTransform().anchoredPosition().y, 100, 1e-3f);
}

TEST(UiEventSystem, TemplateBuiltButtonClicks) {
  UiScene ui;
  // The same kind of button as above, but wired up by the template reader: enum names, colours and
  // the reference to the target graphic come from text.
  auto tmpl = Template::FromJson(nlohmann::json::parse(R"({
    "name": "Home", "layer": 5,
    "components": [ {"type": "RectTransform"}, {"type": "CanvasScaler", "screenMatchMode": "Expand"},
                    {"type": "Canvas", "sortingOrder": 3} ],
    "children": [ {
      "name": "Start", "layer": 5,
      "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, 100], "sizeDelta": [400, 160]},
        {"type": "Image", "color": "#F4A7B9", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5},
        {"type": "Button", "targetGraphic": "Start", "pressedScale": 0.9} ] } ]
  })"), "test/home.json");
  GameObject* home = Instantiate(ui.engine, *tmpl);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetComponent<Canvas>()->sortingOrder, 3);
  GameObject* start = home->FindChild("Start");
  ASSERT_NE(start, nullptr);
  auto* image = start->GetComponent<UiImage>();
  EXPECT_EQ(image->type, ImageType::Filled);
  EXPECT_EQ(image->fillMethod, FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
  auto* button = start->GetComponent<Button>();
  // The path "Start" is looked up from the root Home, and the reference picks the image component
  // on that object.
  EXPECT_EQ(button->targetGraphic.get(), image);
  // Bottom-centre, 100 units up: screen x 170..370, y 50..130.
  EXPECT_EQ(start->GetComponent<RectTransform>()->screenRect(), (Rect{170, 50, 200, 80}));
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // The middle of the rectangle checked above: 170 + 200 / 2 = 270 and 50 + 80 / 2 = 90.
  ui.Press({270, 90});
  ui.Release({270, 90});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rp
