// The update check: version comparison, which popup a configuration brings up, its texts
// in the system language, and its buttons.
#include <gtest/gtest.h>

#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/force_update/core_popup_force_update.h"
#include "sdk/force_update/force_update_config.h"
#include "sdk/force_update/kovrin_popup_force_update.h"
#include "sdk/force_update/register_force_update_components.h"
#include "sdk/sdk_fixture.h"
#include "support/log_capture.h"

namespace kovrin {
namespace {

TEST(CorePopupForceUpdate, ComparesTheCommonPartsAsNumbers) {
  struct Case {
    const char* first;
    const char* second;
    int expected;
  };
  // Only the parts both versions have are compared, so 1.4 equals 1.4.0 and 1.2 equals 1.2.5.
  // Parts count as numbers, which puts 1.9 below 1.10. A part that is not a number, or is empty,
  // gives -1 even where an earlier part is greater, as in 1.x against 0.1.
  const Case cases[] = {{"1.5", "1.4.0", 1},  {"1.4.1", "1.4.0", 1}, {"1.4", "1.4.0", 0},  {"1.2", "1.2.5", 0},
                        {"1.9", "1.10", -1},  {"1.10", "1.9", 1},    {"", "1.0", -1},      {"1.x", "0.1", -1},
                        {"2", "10", -1},      {"1..2", "1.0.2", -1}, {"3.0", "3.0", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CorePopupForceUpdate::CompareVersion(c.first, c.second), c.expected) << c.first << " vs " << c.second;
}

TEST(CorePopupForceUpdate, OnlyStoreAndHttpsLinksFromTheConfigurationAreOpened) {
  const std::string built = "market://details?id=com.rougeparlor.game";
  struct Case {
    const char* configured;
    std::string opened;
  };
  const Case cases[] = {{"", built},
                        {"market://details?id=other.app", "market://details?id=other.app"},
                        {"https://store.example/app", "https://store.example/app"},
                        {"http://store.example/app", built},
                        {"javascript:alert(1)", built},
                        {"file:///etc/passwd", built}};
  for (const Case& c : cases) {
    ForceUpdateConfig config;
    config.k_core_popupUpdate_url_store_android = c.configured;
    EXPECT_EQ(CorePopupForceUpdate::StoreLink(config, "com.rougeparlor.game"), c.opened) << c.configured;
  }
}

// An engine with the popup's component type, an SDK whose stored configuration carries
// `configs`, and the check following start-up.
struct UpdateCheck {
  explicit UpdateCheck(const nlohmann::json& configs, const std::string& appVersion = "1.4.0",
                       const std::string& language = "English")
      : engine(Config(language)), sdk(test::SdkOptions().InMemory().Version(appVersion)) {
    RegisterForceUpdateComponents(engine.Service<rp::ComponentRegistry>());
    std::string error;
    // Stored before the SDK starts, so start-up finds these configs in place. The parsed result is
    // dereferenced without a check, so the configs passed in have to be valid.
    sdk.core->configRepo().Save(*ConfigResponse::FromJson({{"configs", configs}}, error));
    check = std::make_unique<CorePopupForceUpdate>(*sdk.core, engine);
    // Comes before the SDK starts, so the check is already listening when start-up reports that it
    // is complete.
    check->Init();
    sdk.core->StartServices();
    sdk.core->Init();
    // Gives up after 200 frames without failing; a start-up that hangs shows in the tests as a
    // missing popup. The ten frames after it leave the popup time to appear.
    for (int frame = 0; frame < 200 && !sdk.core->main().InitComplete(); ++frame) Frame();
    for (int frame = 0; frame < 10; ++frame) Frame();
  }
  // Static because the initialiser list calls it to build the engine, before any member exists.
  static rp::EngineConfig Config(const std::string& language) {
    rp::EngineConfig config;
    config.systemLanguage = language;
    return config;
  }
  void Frame() {
    // Engine and SDK each have their own frame, and both must move on. The short sleep gives work
    // on other threads real time to finish.
    engine.Tick(1.0f / 60);
    sdk.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  KovrinPopupForceUpdate* Popup() {
    rp::GameObject* root = engine.scene().Find("KovrinPopupForceUpdate");
    // Null when there is no such object or it lacks the component; the tests read this as no
    // popup.
    return root ? root->GetComponent<KovrinPopupForceUpdate>() : nullptr;
  }
  // The true argument includes inactive objects, so a popup hidden by Cancel is still counted.
  size_t Popups() { return engine.scene().FindObjectsOfType<KovrinPopupForceUpdate>(true).size(); }

  // The order matters: the check was built from the other two, so it is declared last and
  // destroyed first.
  rp::Engine engine;
  test::SdkFixture sdk;
  std::unique_ptr<CorePopupForceUpdate> check;
};

TEST(CorePopupForceUpdate, TheConfiguredVersionsChooseThePopup) {
  enum Form { None, OkOnly, OkCancel };
  struct Case {
    const char* app;
    const char* minimum;
    const char* target;
    Form form;
  };
  // Below the minimum there is only an OK button: 1.4.0 against 1.5. Below the target alone,
  // Cancel is offered too: 1.4.0 against 1.4.1. With both unmet the minimum wins. Equal common
  // parts, a newer app such as 1.10 against 1.9, and an unreadable minimum bring up nothing.
  const Case cases[] = {{"1.4.0", "1.5", "", OkOnly},   {"1.4.0", "", "1.4.1", OkCancel}, {"1.4.0", "1.4", "1.4", None},
                        {"1.10", "", "1.9", None},      {"1.4.0", "1.x", "", None},       {"1.4.0", "", "", None},
                        {"1.4.0", "1.5", "1.6", OkOnly}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.app) + " min " + c.minimum + " target " + c.target);
    UpdateCheck check(nlohmann::json{{"k_core_popupUpdate_minVersion_android", c.minimum},
                       {"k_core_popupUpdate_targetVersion_android", c.target}},
                      c.app);
    KovrinPopupForceUpdate* popup = check.Popup();
    if (c.form == None) {
      EXPECT_EQ(popup, nullptr);
      // The popup is null here, so the checks on its groups have to be skipped.
      continue;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->groupOk->activeSelf(), c.form == OkOnly);
    EXPECT_EQ(popup->groupOkCancel->activeSelf(), c.form == OkCancel);
    EXPECT_TRUE(popup->gameObject().dontDestroyOnLoad);
  }
}

TEST(CorePopupForceUpdate, TextsFollowTheSystemLanguageWhenTheTableHasIt) {
  // Any 1.x app is below target 9, so the popup appears and its texts can be read.
  const nlohmann::json configs = {{"k_core_popupUpdate_targetVersion_android", "9"}};
  UpdateCheck vietnamese(configs, "1.4.0", "Vietnamese");
  ASSERT_NE(vietnamese.Popup(), nullptr);
  EXPECT_EQ(vietnamese.Popup()->textCancel->text, "Để sau");
  EXPECT_EQ(vietnamese.Popup()->textUpdate1->text, "Cập nhật");
  // A language the table does not have, to show that the template's own texts then stay.
  UpdateCheck unknown(configs, "1.4.0", "Klingon");
  ASSERT_NE(unknown.Popup(), nullptr);
  EXPECT_EQ(unknown.Popup()->textCancel->text, "Later");  // as the template has it
}

TEST(CorePopupForceUpdate, UpdateOpensTheStoreAndCancelHidesThePopupOnce) {
  UpdateCheck check(nlohmann::json{{"k_core_popupUpdate_targetVersion_android", "2.0"}});
  KovrinPopupForceUpdate* popup = check.Popup();
  ASSERT_NE(popup, nullptr);
  rp::test::LogCapture log;
  popup->ButtonUpdate();
  EXPECT_EQ(log.Count("open link market://details?id=com.rougeparlor.game"), 1);
  // Opening the store leaves the popup on screen; only Cancel hides it.
  EXPECT_TRUE(popup->gameObject().activeSelf());
  popup->ButtonCancel();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  // Raised again by hand after the popup was hidden, to see whether the check would make another
  // one.
  check.sdk.core->main().OnInitComplete.Raise();  // however often start-up reports
  for (int frame = 0; frame < 5; ++frame) check.Frame();
  // Counts hidden popups as well, so exactly one means the second report neither added a popup nor
  // replaced the first with a further one.
  EXPECT_EQ(check.Popups(), 1u);
}

}  // namespace
}  // namespace kovrin
