/*
 * Runs the peel-off overlays of the makeover screen, from the message that places a mask to the
 * report that it was pulled off. A message on the engine's channels makes the matching overlay
 * load a page-curl book as its child. Eye patches and bandages show it at once, while the skin
 * mask and nose strip keep it hidden until the DoneBrush message of their own tool. Injected
 * pointer events then drag the page's corner, and a full turn hides the page, plays the feedback
 * and sends the report. Every scene has its own engine, so counters and channels start fresh.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/register_common_components.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/static_utils.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "features/masks/acne_peek_mask_ui.h"
#include "features/masks/bandage_ui.h"
#include "features/masks/dark_circle_counter.h"
#include "features/masks/eye_mask_ui.h"
#include "features/masks/page_curl_book.h"
#include "features/masks/register_mask_overlay_components.h"
#include "features/masks/skin_mask_ui.h"
#include "support/log_capture.h"

namespace rp {
namespace {

constexpr float kDt = 1 / 60.f;

// Keeps the sounds in the order they were played. Tests compare the whole list, so an extra or
// repeated sound fails them too.
struct RecordingFeedback : IFeedback {
  std::vector<std::string> sounds;
  int vibrations = 0;
  void PlaySoundEffect(const std::string& _name) override { sounds.push_back(_name); }
  void VibrationLight() override { ++vibrations; }
};

// A 4 x 4 opaque white picture: 16 pixels of 4 bytes, all 255. The tests compare sprites by
// pointer, so the content does not matter and the name only labels it.
std::shared_ptr<Sprite> Picture(const std::string& name) {
  Image image;
  image.width = image.height = 4;
  image.rgba.assign(4 * 4 * 4, 255);
  return Sprite::FromImage(std::move(image), name);
}

// A makeover screen reduced to what the overlays need: the main camera, the UI root
// canvas at the game's reference resolution, recorded feedback and reports.
struct OverlayScene {
  Engine engine;
  Camera* camera = nullptr;
  GameObject* canvas = nullptr;
  std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
  int actionsDone = 0;
  std::vector<TypeOfAction> brushesDone;
  std::vector<Subscription> subscriptions;

  OverlayScene() {
    // The types are registered before any overlay or page template is used, since templates refer
    // to components by their type name.
    ComponentRegistry& registry = engine.Service<ComponentRegistry>();
    RegisterCommonComponents(registry);
    RegisterMaskOverlayComponents(registry);
    GameObject* cam = engine.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    canvas = engine.scene().CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();  // 1080 x 1920, matching the width
    FeedbackHook::Set(engine, feedback);
    RxChannels& rx = RxManager::Channels(engine);
    subscriptions.push_back(rx.DoneActionMakeUp.Subscribe([this](const bool&) { ++actionsDone; }));
    subscriptions.push_back(rx.DoneBrush.Subscribe([this](const TypeOfAction& kind) { brushesDone.push_back(kind); }));
  }
  // The two lambdas write to actionsDone and brushesDone, which are destroyed before engine
  // because engine is declared first. Disposing here ends the subscriptions while those members
  // still exist.
  ~OverlayScene() {
    for (Subscription& s : subscriptions) s.Dispose();
  }

  RxChannels& rx() { return RxManager::Channels(engine); }
  RectTransform& canvasRect() { return RectTransform::Of(*canvas); }

  // An overlay of the nose strip's size under the canvas, with the shipped page template.
  template <class T>
  T* AddOverlay(const std::string& name, std::function<void(T&)> setup = {}) {
    // The prefab, the picture and whatever setup changes are all assigned before EndBatch, so
    // fields such as isRight or typeBandage are in place when the batch closes. Move an assignment
    // after EndBatch and the overlay may start without it.
    engine.scene().BeginBatch();
    GameObject* go = engine.scene().CreateObject(name, &canvas->transform());
    RectTransform::Of(*go).SetSizeDelta({226, 114});
    T* overlay = go->AddComponent<T>();
    overlay->bookPrefab = engine.resources().Load<Template>("Templates/UI/PageCurlBook");
    // Only the front picture is set. maskAfterBack stays empty unless setup or a pick fills it,
    // and the page then keeps its template's own back.
    overlay->maskAfter = Picture(name + "_front");
    if (setup) setup(*overlay);
    engine.scene().EndBatch();
    return overlay;
  }

  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(kDt);
  }
  // False means either that no page is loaded or that the page or a parent is switched off. Tests
  // that need to tell these apart also look at skinMaskPageCurl.
  static bool Shown(const MaskUI& overlay) {
    GameObject* page = overlay.skinMaskPageCurl.get();
    return page && page->activeInHierarchy();
  }
  // The canvas's world points serve directly as pointer positions, with no camera in between.
  // `local` is in the book's own space, the space the fold's corners are given in.
  Vec2 Screen(const PageCurlBook& book, Vec2 local) const { return book.transform().TransformPoint({local, 0}).xy(); }
  // Drags the shown page's corner from its start towards `fraction` of the way to the
  // turned position, holds, lets go and waits for the page to settle.
  void Peel(MaskUI& overlay, float fraction = 1) {
    PageCurlBook* book = overlay.book();
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on to its own
    // checks.
    ASSERT_NE(book, nullptr);
    Tick(1);  // a page shown this frame takes the pointer from the next one
    // Copied before the press, so both ends of the drag stay fixed while the page moves under the
    // pointer.
    const PageCurlFold flat = book->fold();
    const Vec2 from = flat.startCorner(), to = Vec2::Lerp(from, flat.turnedCorner(), fraction);
    engine.input().Inject({PointerEvent::Type::Down, Screen(*book, from)});
    Tick(1);
    // Ten even steps, one per frame, the last landing exactly on `to`. At fraction 0.35 each step
    // covers 3.5% of the way to the turned corner.
    for (int i = 1; i <= 10; ++i) {
      engine.input().Inject({PointerEvent::Type::Move, Screen(*book, Vec2::Lerp(from, to, i / 10.f))});
      Tick(1);
    }
    // Half a second of holding still lets the corner catch up with the pointer before the release;
    // the same time after the release lets the page settle.
    Tick(30);
    engine.input().Inject({PointerEvent::Type::Up, Screen(*book, to)});
    Tick(30);
  }
};

// The overlays choose by the number of dark circles completed: 1 belongs to the right eye, 2 to
// the left, and 0 or 3 to neither.
TEST(EyeMaskUI, EachEyesOverlayTakesOnlyThePatchOfItsEye) {
  struct Case {
    int count;
    bool right, left;
  };
  for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
    SCOPED_TRACE(testing::Message() << "dark-circle count " << c.count);
    OverlayScene scene;
    auto* right = scene.AddOverlay<EyeMaskUI>("EyeRight", [](EyeMaskUI& o) { o.isRight = true; });
    auto* left = scene.AddOverlay<EyeMaskUI>("EyeLeft");
    // Set before publishing, because the overlays answer during the publish and read the count
    // then.
    DarkCircleCounter::Of(scene.engine).cntComplete = c.count;
    scene.rx().NewEyeMask.Publish({1.5f, 2, 0});
    EXPECT_EQ(OverlayScene::Shown(*right), c.right);  // at once, on the same message
    EXPECT_EQ(OverlayScene::Shown(*left), c.left);
    // The eye that was not meant must not even load a page, which Shown alone could not tell from
    // a hidden one.
    EXPECT_EQ(right->skinMaskPageCurl.get() != nullptr, c.right);
    EXPECT_EQ(left->skinMaskPageCurl.get() != nullptr, c.left);
  }
}

TEST(BandageUI, EachOverlayTakesOnlyBandagesOfItsKind) {
  OverlayScene scene;
  // Left at its default kind, which is scar.
  auto* scar = scene.AddOverlay<BandageUI>("Scar");
  auto* scratch = scene.AddOverlay<BandageUI>("Scratch", [](BandageUI& o) { o.typeBandage = TypeBandage::scratch; });
  scene.rx().NewBandageMask.Publish({TypeBandage::scratch, {-1, 0.5f, 0}});
  EXPECT_TRUE(OverlayScene::Shown(*scratch));
  // A bandage of the other kind loads nothing here, not even a hidden page.
  EXPECT_EQ(scar->skinMaskPageCurl.get(), nullptr);
  scene.rx().NewBandageMask.Publish({TypeBandage::scar, {1, -0.5f, 0}});
  EXPECT_TRUE(OverlayScene::Shown(*scar));
}

TEST(MaskUI, APageLoadsOverTheFaceAndShowsAtTheFacesScale) {
  OverlayScene scene;
  scene.camera->orthographicSize = 4.8f;  // zoomed in twice: the page must grow with the face
  auto* overlay = scene.AddOverlay<AcnePeekMaskUI>("NoseStrip");
  ASSERT_EQ(overlay->rectCanvas.get(), &scene.canvasRect());
  const Vec3 nose{0.4f, -1.2f, 0};
  scene.rx().NewAcnePeekMask.Publish(nose);
  GameObject* page = overlay->skinMaskPageCurl.get();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(OverlayScene::Shown(*overlay));  // loaded hidden until the strip is done
  EXPECT_EQ(page->transform().parent(), &overlay->transform());
  // Computed under the same zoomed camera the overlay used, so the check covers the zoom as well
  // as the position.
  const Vec2 expected = StaticUtils::WorldToCanvas(scene.canvasRect(), nose);
  EXPECT_NEAR(overlay->rectCurrent->anchoredPosition().x, expected.x, 1e-3f);
  EXPECT_NEAR(overlay->rectCurrent->anchoredPosition().y, expected.y, 1e-3f);
  // The page covers the overlay, its spine on the overlay's right edge.
  EXPECT_EQ(RectTransform::Of(*page).anchoredPosition(), (Vec2{113, 0}));
  // The size is the overlay's 226 x 114. In the page's own space the spine is at x = 0, so the
  // page runs from -226 to 0 and from -57 to 57; placing it at 113, half of 226, puts the spine on
  // the overlay's right edge.
  EXPECT_EQ(overlay->book()->fold().page(), (Rect{-226, -57, 226, 114}));
  EXPECT_EQ(overlay->book()->front->sprite, overlay->maskAfter);
  EXPECT_NE(overlay->book()->back->sprite, nullptr);  // the template's own back

  scene.rx().DoneBrush.Publish(TypeOfAction::BrushMask);  // another tool's: not ours
  EXPECT_FALSE(OverlayScene::Shown(*overlay));
  scene.rx().DoneBrush.Publish(TypeOfAction::BrushAcnePeek);
  EXPECT_TRUE(OverlayScene::Shown(*overlay));
  // 540 x 960 output at half the reference size, 9.6 world units tall: 1 / (0.5 x 0.01 x 100).
  EXPECT_NEAR(overlay->transform().localScale().x, 2, 1e-4f);
  EXPECT_FLOAT_EQ(page->transform().position().z, 0);
}

TEST(MaskUI, PeelingEachOverlayReportsTheEndOfItsWorkOnce) {
  // `show` does all that is needed to bring the overlay's page into view. The two expected values
  // are totals for the whole case, so they also include the messages `show` publishes itself.
  struct Case {
    const char* name;
    std::function<MaskUI*(OverlayScene&)> show;
    int actionsDone;
    std::vector<TypeOfAction> brushesDone;
  };
  const Case cases[] = {
      {"skin mask",
       [](OverlayScene& s) -> MaskUI* {
         auto* o = s.AddOverlay<SkinMaskUI>("SkinMask");
         s.rx().NewSkinMask.Publish({0, 1, 0});
         s.rx().DoneBrush.Publish(TypeOfAction::BrushMask);
         // 50 frames are about 0.83 s and the 12 that follow make about 1.03 s, so the page has to
         // appear between those two times.
         s.Tick(50);  // the dried mask is still fading in
         EXPECT_FALSE(OverlayScene::Shown(*o));
         s.Tick(12);
         EXPECT_TRUE(OverlayScene::Shown(*o));
         return o;
       },
       1, {TypeOfAction::BrushMask}},
      {"nose strip",
       [](OverlayScene& s) -> MaskUI* {
         // No frame runs after DoneBrush: unlike the skin mask, the strip has no fade to wait for
         // and must show at once.
         auto* o = s.AddOverlay<AcnePeekMaskUI>("NoseStrip");
         s.rx().NewAcnePeekMask.Publish({0, -1, 0});
         s.rx().DoneBrush.Publish(TypeOfAction::BrushAcnePeek);
         return o;
       },
       1, {TypeOfAction::BrushAcnePeek}},
      {"eye patch",
       [](OverlayScene& s) -> MaskUI* {
         // Nothing here publishes DoneBrush, so the EyeMask in the expected list is the overlay's
         // own report. An eye patch does not report a finished action, hence the 0.
         auto* o = s.AddOverlay<EyeMaskUI>("EyeRight", [](EyeMaskUI& e) { e.isRight = true; });
         DarkCircleCounter::Of(s.engine).cntComplete = 1;
         s.rx().NewEyeMask.Publish({-1, 1, 0});
         return o;
       },
       0, {TypeOfAction::EyeMask}},
      {"bandage",
       [](OverlayScene& s) -> MaskUI* {
         // The bandage shows without any DoneBrush and sends none when peeled; its report is the
         // single finished action.
         auto* o = s.AddOverlay<BandageUI>("Scar");
         s.rx().NewBandageMask.Publish({TypeBandage::scar, {1, 0, 0}});
         return o;
       },
       1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OverlayScene scene;
    MaskUI* overlay = c.show(scene);
    ASSERT_TRUE(OverlayScene::Shown(*overlay));
    PageCurlBook* book = overlay->book();
    // Counts the book's own flip event, so a turn reported twice would show even if the overlay
    // reported once.
    int flips = 0;
    book->onFlip.AddListener([&] { ++flips; });
    scene.Peel(*overlay);
    EXPECT_EQ(flips, 1);
    // The book is read after the page has left the view, so peeling must hide the page and not
    // destroy it.
    EXPECT_TRUE(book->turned());
    EXPECT_FALSE(OverlayScene::Shown(*overlay));  // peeled off
    EXPECT_EQ(scene.actionsDone, c.actionsDone);
    EXPECT_EQ(scene.brushesDone, c.brushesDone);  // the messages that showed the page, then the report
    EXPECT_EQ(scene.feedback->sounds, std::vector<std::string>{"peel_off"});
    EXPECT_EQ(scene.feedback->vibrations, 1);
  }
}

TEST(MaskUI, AShortPullLetsThePageFallBackWithoutAReport) {
  OverlayScene scene;
  auto* overlay = scene.AddOverlay<BandageUI>("Scar");
  scene.rx().NewBandageMask.Publish({TypeBandage::scar, {1, 0, 0}});
  // About a third of the way is too little to turn the page, so the release sends the corner back.
  scene.Peel(*overlay, 0.35f);
  PageCurlBook* book = overlay->book();
  EXPECT_TRUE(OverlayScene::Shown(*overlay));
  EXPECT_FALSE(book->turned());
  // Exact equality: the corner must be fully home, not just near it, once the page has settled.
  EXPECT_EQ(book->corner(), book->fold().startCorner());
  EXPECT_EQ(scene.actionsDone, 0);
  EXPECT_TRUE(scene.feedback->sounds.empty());
  EXPECT_EQ(scene.feedback->vibrations, 0);
  // The failed pull must leave the page ready to be grabbed again, and it must not have used up
  // the report.
  scene.Peel(*overlay);  // pulled again, all the way
  EXPECT_EQ(scene.actionsDone, 1);
}

TEST(MaskUI, ANewMessageReplacesThePageAndDisablingDestroysIt) {
  OverlayScene scene;
  auto* overlay = scene.AddOverlay<SkinMaskUI>("SkinMask");
  scene.rx().NewSkinMask.Publish({0, 1, 0});
  // Kept only to compare addresses; the object is gone after the next frame and must not be used
  // through this pointer.
  GameObject* first = overlay->skinMaskPageCurl.get();
  scene.rx().NewSkinMask.Publish({0, 2, 0});
  // Gives the engine a frame to remove the replaced page before the books are counted.
  scene.Tick(1);
  EXPECT_NE(overlay->skinMaskPageCurl.get(), nullptr);
  EXPECT_NE(overlay->skinMaskPageCurl.get(), first);
  // The search includes inactive objects, because these pages are still hidden: no DoneBrush was
  // sent. It finds an old page that was left behind switched off.
  EXPECT_EQ(scene.engine.scene().FindObjectsOfType<PageCurlBook>(true).size(), 1u);
  overlay->gameObject().SetActive(false);
  scene.Tick(1);
  // The overlay's reference must read as null once the page is destroyed, and no book may stay in
  // the scene.
  EXPECT_EQ(overlay->skinMaskPageCurl.get(), nullptr);
  EXPECT_TRUE(scene.engine.scene().FindObjectsOfType<PageCurlBook>(true).empty());
}

TEST(EyeMaskUI, ThePatchPickGivesEachEyesPageThePicturesOfItsSide) {
  OverlayScene scene;
  auto* right = scene.AddOverlay<EyeMaskUI>("EyeRight", [](EyeMaskUI& o) { o.isRight = true; });
  auto* left = scene.AddOverlay<EyeMaskUI>("EyeLeft");
  DataPick pick;
  // Three pictures a side. The peel uses picture 1 as the page's front and picture 2 as its back,
  // and does not use picture 0.
  for (const char* n : {"r0", "r1", "r2"}) pick._dataRight.ListSprite.push_back(Picture(n));
  for (const char* n : {"l0", "l1", "l2"}) pick._dataLeft.ListSprite.push_back(Picture(n));
  pick.SetData(2, TypeOfAction::EyeMask);
  // The same pictures under another kind, so only the kind can make the overlays ignore it.
  DataPick lip = pick;
  lip.SetData(0, TypeOfAction::Lip);
  const auto rightBefore = right->maskAfter;
  scene.rx().ChooseOption.Publish(lip);  // another kind's pick: not ours
  EXPECT_EQ(right->maskAfter, rightBefore);

  scene.rx().ChooseOption.Publish(pick);
  EXPECT_EQ(right->maskAfter, pick._dataRight.ListSprite[1]);
  EXPECT_EQ(right->maskAfterBack, pick._dataRight.ListSprite[2]);
  EXPECT_EQ(left->maskAfter, pick._dataLeft.ListSprite[1]);
  EXPECT_EQ(left->maskAfterBack, pick._dataLeft.ListSprite[2]);
  // One completed circle sends the next patch to the right eye, whose page must take the pictures
  // chosen before it was loaded.
  DarkCircleCounter::Of(scene.engine).cntComplete = 1;
  scene.rx().NewEyeMask.Publish({-1, 1, 0});
  EXPECT_EQ(right->book()->front->sprite, pick._dataRight.ListSprite[1]);
  EXPECT_EQ(right->book()->back->sprite, pick._dataRight.ListSprite[2]);

  // A pick without the peel's pictures is reported and changes nothing.
  test::LogCapture log;
  DataPick thin = pick;
  // Leaves pictures 0 and 1, so the left side lacks the back picture. `thin` has its own list, and
  // `pick` keeps all three for the comparison below.
  thin._dataLeft.ListSprite.resize(2);
  scene.rx().ChooseOption.Publish(thin);
  EXPECT_EQ(left->maskAfter, pick._dataLeft.ListSprite[1]);
  EXPECT_EQ(log.Count("eye-patch overlay \"EyeLeft\": pick 2 has 2 left-side pictures, the peel needs pictures 1 and 2"), 1);
}

TEST(MaskUI, TemplatesSetTheOverlaysFields) {
  OverlayScene scene;
  // Opened before the template is parsed, so a complaint is caught whether it comes from parsing
  // or from instantiation.
  test::LogCapture log;
  auto overlays = Template::FromJson(nlohmann::json::parse(R"({
    "name": "Overlays",
    "children": [
      { "name": "Scratch", "components": [ { "type": "BandageUI", "typeBandage": "scratch",
          "bookPrefab": "Templates/UI/PageCurlBook", "maskAfter": "Sprites/Effects/nose_strip_used_front.svg",
          "maskAfterBack": "Sprites/Effects/nose_strip_used_back.svg" } ] },
      { "name": "Cut", "components": [ { "type": "BandageUI", "typeBandage": "cut" } ] },
      { "name": "EyeRight", "components": [ { "type": "EyeMaskUI", "isRight": true } ] }
    ] })"), "test/Overlays.json");
  // A bad value in one field must not reject the template; the rest still loads and can be
  // instantiated.
  ASSERT_NE(overlays, nullptr);
  GameObject* root = Instantiate(scene.engine, *overlays, &scene.canvas->transform());
  ASSERT_NE(root, nullptr);
  auto* scratch = root->FindChild("Scratch")->GetComponent<BandageUI>();
  EXPECT_EQ(scratch->typeBandage, TypeBandage::scratch);
  EXPECT_NE(scratch->bookPrefab, nullptr);
  EXPECT_NE(scratch->maskAfter, nullptr);
  EXPECT_NE(scratch->maskAfterBack, nullptr);
  // The overlay is two levels below the canvas here, under the root object, and must still find
  // it.
  EXPECT_EQ(scratch->rectCanvas.get(), &scene.canvasRect());
  // The unknown name leaves the field at its default.
  EXPECT_EQ(root->FindChild("Cut")->GetComponent<BandageUI>()->typeBandage, TypeBandage::scar);
  // The log gives the file and the path to the field. Positions count from 0, so children/1 is the
  // second child, Cut.
  EXPECT_EQ(log.Count("test/Overlays.json: /children/1/components/0/typeBandage: expected \"scar\", \"scratch\", 0 or 1, "
                      "found \"cut\""),
            1);
  EXPECT_TRUE(root->FindChild("EyeRight")->GetComponent<EyeMaskUI>()->isRight);
}

}  // namespace
}  // namespace rp
