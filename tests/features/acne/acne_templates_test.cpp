// The shipped acne templates load without a single complaint and are laid out as the game
// needs them: pimples about 0.55 units across on the face layer, hints hidden, tools with
// their working tip on the trigger at the root, which carries a moving body.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/tools/move_tool_end.h"
#include "core/tools/move_tool_make_up.h"
#include "core/tools/move_tool_when_spawn.h"
#include "core/tools/rotate_tool_make_up.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "features/acne/acne.h"
#include "features/acne/acne_stick.h"
#include "features/acne/acne_stick_end.h"
#include "features/acne/black_nose.h"
#include "features/acne/brush_acne_peek.h"
#include "features/acne/nose_hair.h"
#include "features/acne/pulse_scale.h"
#include "features/acne/acne_test_scene.h"
#include "support/log_capture.h"

namespace rp {
namespace {

// Builds the shipped acne and tool templates in a fresh AcneScene per test and checks what comes
// out, so no state passes from one test to the next. One parameterised suite takes template paths
// and watches the log while a template loads and runs for a few frames. A second takes a ToolCase
// per tool and checks its physics parts, picture and movement components. Plain tests cover the
// pimple, the nose features and, by sampling pixels, the match between the two ends of the stick.
class TemplateLoads : public ::testing::TestWithParam<const char*> {};

TEST_P(TemplateLoads, WithoutErrorsOrWarnings) {
  // Declared before the scene, so it is alive while the scene is constructed and is destroyed
  // after it; complaints from setting up the world count too.
  test::LogCapture log;
  test::AcneScene scene;
  // The std::string picks the Build overload that takes a path. A bare const char* would go to the
  // other overload and be parsed as JSON text.
  GameObject* root = scene.Build(std::string(GetParam()));
  ASSERT_NE(root, nullptr);
  // Components also run for a few frames, so a complaint raised after loading is caught as well.
  scene.Tick(3);
  for (const std::string& line : log.lines()) {
    // Searching backwards from position 0 can only match at the start of the line, so this is a
    // starts-with test: "error: x" gives 0 and fails, "no error" gives npos and passes.
    EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
    EXPECT_EQ(line.rfind("warning", 0), std::string::npos) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Acne, TemplateLoads,
                         ::testing::Values("Templates/Features/Acne", "Templates/Features/BlackNose",
                                           "Templates/Features/NoseHair", "Templates/Tools/AcneStick",
                                           "Templates/Tools/AcneStickEnd", "Templates/Tools/BrushAcnePeek"));

TEST(AcneTemplates, APimpleIsAboutHalfAUnitOnTheFaceLayerWithItsHintHidden) {
  test::AcneScene scene;
  Acne* acne = scene.Build(std::string("Templates/Features/Acne"))->GetComponent<Acne>();
  ASSERT_NE(acne, nullptr);
  // Pointers to the refs, so the list copies none of them; *layer is the ref and (*layer)->
  // reaches the renderer.
  for (const Ref<SpriteRenderer>* layer : {&acne->pus, &acne->pusOut, &acne->pusDone, &acne->pusEnd, &acne->pusAnim}) {
    ASSERT_TRUE(*layer);
    EXPECT_STREQ((*layer)->sortingLayerName(), "Face");
    // Widths from about 0.52 to 0.58 pass.
    EXPECT_NEAR((*layer)->bounds().w, 0.55f, 0.03f);
  }
  // At rest only pus shows. The alpha of pusEnd is not checked here, because the mask decides
  // whether it is seen.
  EXPECT_FLOAT_EQ(acne->pus->color.a, 1);
  EXPECT_FLOAT_EQ(acne->pusOut->color.a, 0);
  EXPECT_FLOAT_EQ(acne->pusDone->color.a, 0);
  EXPECT_FLOAT_EQ(acne->pusAnim->color.a, 0);
  EXPECT_EQ(acne->pusEnd->maskInteraction, MaskInteraction::VisibleInsideMask);
  ASSERT_TRUE(acne->spriteMaskPusEnd);
  EXPECT_TRUE(acne->spriteMaskPusEnd->Affects(acne->pusEnd->sortKey()));
  EXPECT_FALSE(acne->spriteMaskPusEnd->Affects(acne->pus->sortKey())) << "the mask reveals the drop only";
  EXPECT_LT(acne->spriteMaskPusEnd->transform().localPosition().y, acne->heightMask) << "it slides up to reveal";
  ASSERT_TRUE(acne->suggest);
  EXPECT_FALSE(acne->suggest->activeSelf());
  EXPECT_NE(acne->suggest->GetComponent<PulseScale>(), nullptr);
  EXPECT_NE(acne->gameObject().GetComponent<CircleCollider2D>(), nullptr);
}

TEST(AcneTemplates, BlackNoseAndNoseHairsStackOnTheCharacterFrame) {
  test::AcneScene scene;
  BlackNose* nose = scene.Build(std::string("Templates/Features/BlackNose"))->GetComponent<BlackNose>();
  // nose is tested first and && stops there on null, so its members are not read through a null
  // pointer.
  ASSERT_TRUE(nose && nose->anceBlack && nose->spriteAcnePeek && nose->suggest);
  EXPECT_NEAR(nose->spriteAcnePeek->bounds().w, 9.0f, 1e-3f) << "full-frame layers, no offset";
  EXPECT_NEAR(nose->spriteAcnePeek->transform().position().y, 0, 1e-6f);
  EXPECT_FLOAT_EQ(nose->spriteAcnePeek->color.a, 0);
  EXPECT_FALSE(nose->suggest->activeSelf());

  GameObject* hairs = scene.Build(std::string("Templates/Features/NoseHair"));
  auto all = hairs->GetComponentsInChildren<NoseHair>(true);
  // Fatal, because the lines below index both entries. They also rely on the order: the hair at x
  // -0.2 comes first.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NEAR(all[0]->transform().position().x, -0.2f, 1e-5f);
  EXPECT_NEAR(all[1]->transform().position().x, 0.2f, 1e-5f);
  for (NoseHair* h : all) {
    EXPECT_NEAR(h->transform().position().y, -0.52f, 1e-5f) << "at the nostril";
    ASSERT_TRUE(h->sprite && h->effect && h->suggest && h->posCut);
    EXPECT_FALSE(h->effect->gameObject().activeSelf());
  }
}

// The tools: the body and trigger on the root, the picture's pivot (its working tip) on the
// root too, the fly-in and fly-out parts, and a drag that starts switched off.
struct ToolCase {
  const char* path;
  // Only part of the sprite's name; the test looks for it as a substring.
  const char* sprite;
  Vec2 pivot;      // the tip, as the art marks it
  bool flyIn;      // the loop end appears in place, it does not fly in
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in ToolCase's namespace.
// Failures then name the template path instead of dumping the struct's bytes.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.path; }

class ToolTemplate : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ToolTemplate, HasItsTipOnTheTriggerAtTheRoot) {
  test::AcneScene scene;
  GameObject* root = scene.Build(std::string(GetParam().path));
  ASSERT_NE(root, nullptr);
  Rigidbody2D* body = root->GetComponent<Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);
  CircleCollider2D* tip = root->GetComponent<CircleCollider2D>();
  ASSERT_NE(tip, nullptr);
  // With no offset the circle is centred on the root. Together with the pivot and position checks
  // below, this puts trigger, root and working tip on one point.
  EXPECT_EQ(tip->offset, Vec2{});
  SpriteRenderer* picture = root->GetComponentInChildren<SpriteRenderer>(true);
  ASSERT_TRUE(picture && picture->sprite);
  EXPECT_EQ(picture->sprite->name().find(GetParam().sprite) != std::string::npos, true) << picture->sprite->name();
  EXPECT_STREQ(picture->sortingLayerName(), "Tool");
  EXPECT_NEAR(picture->sprite->pivot().x, GetParam().pivot.x, 1e-3f);
  EXPECT_NEAR(picture->sprite->pivot().y, GetParam().pivot.y, 1e-3f);
  // A world position can be compared with zero because Build places the root at the origin.
  const Vec3 pictureAt = picture->transform().position();
  EXPECT_NEAR(pictureAt.x, 0, 1e-3f) << "the picture's tip sits on the trigger";
  EXPECT_NEAR(pictureAt.y, 0, 1e-3f);
  // Comparing two bools checks both directions: a tool with flyIn false fails if it does have the
  // component.
  EXPECT_EQ(root->GetComponentInChildren<MoveToolWhenSpawn>(true) != nullptr, GetParam().flyIn);
  EXPECT_NE(root->GetComponentInChildren<MoveToolEnd>(true), nullptr);
  MoveToolMakeUp* drag = root->GetComponentInChildren<MoveToolMakeUp>(true);
  ASSERT_NE(drag, nullptr);
  EXPECT_FALSE(drag->enabled());
  EXPECT_NE(root->GetComponentInChildren<RotateToolMakeUp>(true), nullptr);
}

// Pivots are held to within 0.001, so moving a tip in the art means changing its numbers here too.
INSTANTIATE_TEST_SUITE_P(Acne, ToolTemplate,
                         ::testing::Values(ToolCase{"Templates/Tools/AcneStick", "acne_stick.svg", {0.058f, 0.0758f}, true},
                                           ToolCase{"Templates/Tools/AcneStickEnd", "acne_stick_end.svg", {0.1074f, 0.125f}, false},
                                           ToolCase{"Templates/Tools/BrushAcnePeek", "nose_strip_brush.svg", {0.0928f, 0.1186f}, true}));

TEST(AcneTemplates, AfterTheHalfTurnTheLancetLooksExactlyLikeTheLoopEnd) {
  test::AcneScene scene;
  AcneStick* stick = scene.Build(std::string("Templates/Tools/AcneStick"))->GetComponent<AcneStick>();
  GameObject* end = scene.Build(std::string("Templates/Tools/AcneStickEnd"));
  ASSERT_TRUE(stick->turn && stick->sprite);
  SpriteRenderer* loop = end->GetComponentInChildren<SpriteRenderer>(true);
  // Turned about its mount, the lancet's picture must cover what the loop end's picture
  // covers when that end appears at the same root, so the swap does not jump.
  stick->turn->transform().SetLocalEulerAngles({0, 0, 180});
  // covered counts points where either picture is opaque, agree those where both are, so the ratio
  // is intersection over union. With 1000 covered, 920 in agreement pass and 850 fail.
  int covered = 0, agree = 0;
  // Both roots stand at the origin, so one world grid samples both pictures. Each point stands for
  // 0.02 x 0.02 = 0.0004 square units.
  for (float x = -0.5f; x <= 3.5f; x += 0.02f)
    for (float y = -0.5f; y <= 3.0f; y += 0.02f) {
      // Only points more than half opaque count, which keeps faint edge pixels out of the
      // comparison.
      const bool a = stick->sprite->AlphaAtWorld({x, y, 0}) > 128;
      const bool b = loop->AlphaAtWorld({x, y, 0}) > 128;
      covered += a || b;
      agree += a && b;
    }
  // Guards the division below and rejects a match based on almost nothing: 500 points are about
  // 0.2 square units of picture.
  ASSERT_GT(covered, 500);
  EXPECT_GT(float(agree) / float(covered), 0.9f) << agree << " of " << covered;
}

}  // namespace
}  // namespace rp
