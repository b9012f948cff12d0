// The makeover screen templates load without a content error, and the objects the game
// and the built-in player reach by name are there with their components.
#include <gtest/gtest.h>

#include "engine/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui/end_screens/done_step_panel.h"
#include "ui/options/make_up_panel.h"
#include "ui/options/option.h"
#include "ui/options/option_make_up_handle.h"
#include "ui/options/scroll_view_option.h"
#include "ui/screens/anim_ui.h"
#include "ui_scene.h"

namespace rp::test {
namespace {

// Instantiates three templates under one canvas, checks that the engine's resources logged no
// errors or warnings, then looks up child paths and component types on the built objects. The
// fixture adds nothing to UiScene, so each test starts with a fresh engine and canvas.
class Templates : public UiScene {};

// An empty path checks the root itself, and a missing child gives false instead of a null
// dereference.
template <class C>
bool Has(GameObject& root, const char* path) {
  GameObject* go = path[0] ? root.FindChild(path) : &root;
  return go && go->GetComponent<C>();
}

TEST_F(Templates, TheMakeoverScreenTemplatesLoadCleanlyWithTheirNamedParts) {
  GameObject* screen = Open("MakeUpPanel");
  GameObject* done = Open("DoneStepPanel");
  GameObject* tile = Open("OptionItem");
  // Stops the test here on a null, since the checks below dereference these pointers.
  ASSERT_TRUE(screen && done && tile);
  // Read after all three Opens, so it covers every load. The message is evaluated only on failure,
  // so front() is never called on an empty list.
  EXPECT_TRUE(engine.resources().errors().empty()) << engine.resources().errors().front();
  EXPECT_TRUE(engine.resources().warnings().empty()) << engine.resources().warnings().front();

  EXPECT_TRUE(Has<MakeUpPanel>(*screen, ""));
  for (const char* button : {"ButtonNextAction", "ButtonChoose", "ButtonChooseFinal"}) {
    EXPECT_TRUE(Has<Button>(*screen, button)) << button;
    EXPECT_TRUE(Has<AnimUI>(*screen, button)) << button;
  }
  EXPECT_TRUE(Has<Button>(*screen, "ButtonHome"));
  EXPECT_TRUE(Has<Button>(*screen, "ButtonSetting"));
  EXPECT_TRUE(Has<OptionMakeUpHandle>(*screen, "OptionPanel"));
  EXPECT_TRUE(Has<ScrollViewOption>(*screen, "OptionPanel/ScrollView"));
  EXPECT_TRUE(Has<ScrollRect>(*screen, "OptionPanel/ScrollView"));
  EXPECT_TRUE(Has<Option>(*tile, ""));
  EXPECT_TRUE(Has<Button>(*tile, ""));

  auto* panel = done->GetComponent<DoneStepPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->board && panel->buttonCollect && panel->group && panel->iconStart && panel->iconEnd &&
              panel->barFill && panel->moneyCollect);
  // Compares addresses, because a non-null field could still point at a different button.
  EXPECT_EQ(&panel->buttonCollect->gameObject(), done->FindChild("Board/ButtonCollect"));
  EXPECT_FLOAT_EQ(panel->group->alpha, 0);  // hidden until a step ends
}

}  // namespace
}  // namespace rp::test
