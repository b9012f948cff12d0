// Every text the table fills on the game's screens and popups fits its box in each of the
// eleven languages: long German and Russian words, and Japanese and Korean in their taller
// face, stay inside the rectangle the template gives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "audio/install_audio.h"
#include "audio/language_switcher.h"
#include "audio/tmpro_localized.h"
#include "engine/component_registry.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/localization/localization.h"
#include "support/screen_world.h"
#include "ui/screens/game_texts.h"

namespace rp {
namespace {

using test::ScreenWorld;

TEST(TextsFit, EveryTableTextFitsItsBoxInEveryLanguage) {
  ScreenWorld world(std::filesystem::path(RP_TESTS_DIR) / "ui" / "fixtures" / "SO_DATA");
  RegisterAudioGameComponents(world.engine.Service<ComponentRegistry>());
  const char* screens[] = {"SettingPanel", "QuitPanel",     "RatePanel",      "NoInternetPanel", "HomePanel",
                           "MakeUpPanel",  "DoneStepPanel", "EndMakeUpPanel", "HelpHerPanel",    "LoadingPanel"};
  for (const char* name : screens) ASSERT_NE(world.Add(name), nullptr) << name;
  world.Wait(1);  // popups grown in, texts started
  // The coin buttons' words the screens write themselves, with a large amount.
  Text* collect[] = {ScreenWorld::Child(*world.root, "DoneStepPanel/Board/ButtonCollect/Label").GetComponent<Text>(),
                     ScreenWorld::Child(*world.root, "EndMakeUpPanel/Card/ButtonCollect/Label").GetComponent<Text>()};
  const std::vector<TMProLocalized*> texts = world.root->GetComponentsInChildren<TMProLocalized>(true);
  ASSERT_GE(texts.size(), 25u);
  Localization& localization = Localization::Of(world.engine);
  for (const char* language : LanguageSwitcher::languages) {
    localization.SetCurrentLanguage(language);
    world.canvas->UpdateLayout();
    for (Text* label : collect) {
      ASSERT_NE(label, nullptr);
      label->text = CollectLabel(world.engine, 1500);
      const Rect box = label->rectTransform().rect();
      const Vec2 need = label->preferredSize();
      EXPECT_LE(need.x, box.w + 1) << language << ": " << label->text;
      EXPECT_LE(need.y, box.h + 1) << language << ": " << label->text;
    }
    for (TMProLocalized* keyed : texts) {
      Text* text = keyed->gameObject().GetComponent<Text>();
      ASSERT_NE(text, nullptr) << keyed->LocalizationKey();
      if (!keyed->gameObject().activeInHierarchy()) {  // localized as it does once it shows
        keyed->text = text;
        keyed->Localize();
      }
      EXPECT_EQ(std::optional<std::string>(text->text), localization.GetTranslation(keyed->LocalizationKey()));
      const Rect box = RectTransform::Of(keyed->gameObject()).rect();
      const Vec2 need = text->preferredSize();
      EXPECT_LE(need.x, box.w + 1) << language << " " << keyed->LocalizationKey() << ": " << text->text;
      EXPECT_LE(need.y, box.h + 1) << language << " " << keyed->LocalizationKey() << ": " << text->text;
    }
  }
}

}  // namespace
}  // namespace rp
