/*
 * Builds an object from a JSON template and checks that the values under each component's "type"
 * reach the matching C++ fields. Component types have to be in the engine's registry before
 * Instantiate looks them up by name, so registration comes first.
 */
#include "common/register_common_components.h"

#include <gtest/gtest.h>

#include "common/de_spawn_by_time.h"
#include "common/delay_destroy.h"
#include "common/flip_custom.h"
#include "common/spring_effect_option.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "support/log_capture.h"

namespace rp {
namespace {

// A concrete PageCurl with no behaviour, there so that FlipCustom's "book" entry has a component
// to point at.
struct StillBook : PageCurl {
  void StartDragLeftPage() override {}
  void ReleasePage() override {}
  bool interactable() const override { return true; }
};

TEST(RegisterCommonComponents, TemplatesSetTheEditorFields) {
  Engine engine;
  ComponentRegistry& registry = engine.Service<ComponentRegistry>();
  RegisterCommonComponents(registry);
  registry.Add<StillBook>("StillBook");
  test::LogCapture log;
  auto tmpl = Template::FromJson(
      {{"name", "Overlay"},
       {"components",
        {{{"type", "DelayDestroy"}, {"timeDelay", 1.5}},
         {{"type", "DeSpawnByTime"}, {"time", 2.5}},
         {{"type", "SpringEffectOption"}, {"frequency", 9}, {"dampingRatio", 0.25}},
         {{"type", "Rotate"}},
         {{"type", "FixLayerSetting"}},
         {{"type", "FlipCustom"}, {"book", "Book"}}}},
       {"children", {{{"name", "Book"}, {"components", {{{"type", "StillBook"}}}}}}}},
      "test/Overlay.json");
  GameObject* go = Instantiate(engine, *tmpl);
  ASSERT_NE(go, nullptr);
  // The streamed front() is evaluated only when the check fails, that is, when there is at least
  // one line.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  // Exact comparison works because 1.5, 2.5, 9 and 0.25 have exact float representations.
  EXPECT_EQ(go->GetComponent<DelayDestroy>()->timeDelay, 1.5f);
  EXPECT_EQ(go->GetComponent<DeSpawnByTime>()->time, 2.5f);
  EXPECT_EQ(go->GetComponent<SpringEffectOption>()->frequency, 9.0f);
  EXPECT_EQ(go->GetComponent<SpringEffectOption>()->dampingRatio, 0.25f);
  // The template gives only the child's name; the reference must end up at the page component on
  // that child.
  EXPECT_EQ(go->GetComponent<FlipCustom>()->book.get(), go->FindChild("Book")->GetComponent<StillBook>());
  for (const char* name : {"SmartPool", "PoolIdentify", "Rotate", "FixLayerSetting"}) EXPECT_TRUE(registry.Has(name)) << name;
}

}  // namespace
}  // namespace rp
