/*
 * Plays whole launches of the game against DesktopConsent and checks when the consent dialog
 * appears, in which language, and what its answer allows. Launch builds an engine, requests the
 * consent update, asks for the form from inside the update's callback and ticks frames until the
 * update is over. Two launches over one data folder show that the answer is stored, while a
 * setting can answer without a dialog or make the update fail.
 */
#include "platform/consent/desktop_consent.h"

#include <gtest/gtest.h>

#include "audio/install_audio.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/localization/localization.h"
#include "platform/consent/consent_dialog.h"
#include "platform/register_platform_components.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

constexpr float kDt = 1.0f / 60;

// One launch of the game over `dataDir`, asking for consent as the game does.
struct Launch {
  // The constructor returns once the update time has passed, so a test finds either an open dialog
  // or a dismissed form. The language is set before the request, so the dialog is built with it
  // already chosen.
  explicit Launch(const std::string& dataDir, const std::string& setting = "", const std::string& language = "English")
      : engine(Config(dataDir)), consent(engine, setting) {
    RegisterPlatformComponents(engine.Service<ComponentRegistry>());
    RegisterAudioGameComponents(engine.Service<ComponentRegistry>());  // the texts from the table
    Localization::Of(engine).SetCurrentLanguage(language);
    consent.RequestConsentInfoUpdate({}, [this](std::optional<ConsentError> e) {
      updateError = e;
      // The form is asked for whatever the update reported, so a failed update still reaches this
      // call.
      consent.LoadAndShowConsentFormIfRequired([this](std::optional<ConsentError> e2) {
        formError = e2;
        dismissed = true;
      });
    });
    Wait(DesktopConsent::kUpdateSeconds + 0.1f);
  }
  static EngineConfig Config(const std::string& dataDir) {
    EngineConfig c;
    c.dataDir = dataDir;
    return c;
  }
  void Wait(float seconds) {
    // Adding 0.5 rounds to the nearest frame instead of cutting down: a wait of kDt gives
    // int(1.5), one tick, and 0.1 s gives int(6.5), six ticks.
    for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) engine.Tick(kDt);
  }
  ConsentDialog* Dialog() { return engine.scene().FindObjectOfType<ConsentDialog>(); }

  // The engine is declared before the consent service because the service is constructed with a
  // reference to it and must be destroyed first.
  Engine engine;
  DesktopConsent consent;
  std::optional<ConsentError> updateError, formError;
  bool dismissed = false;
};

TEST(DesktopConsent, AsksOnTheFirstLaunchOnlyAndRemembersTheAnswer) {
  // Each answer gets a fresh folder, otherwise the second round would find the first round's
  // answer and show no dialog.
  for (bool accept : {true, false}) {
    test::TempDir dir("consent");
    {
      Launch first(dir.path().string());
      ConsentDialog* dialog = first.Dialog();
      ASSERT_NE(dialog, nullptr);
      EXPECT_FALSE(first.dismissed);
      (accept ? dialog->buttonAccept : dialog->buttonDecline)->onClick.Invoke();
      // The result is checked one frame after the click, which gives the dialog time to close and
      // be removed from the scene.
      first.Wait(kDt);
      EXPECT_TRUE(first.dismissed);
      EXPECT_FALSE(first.formError);
      EXPECT_EQ(first.Dialog(), nullptr);
      EXPECT_EQ(first.consent.CanRequestAds(), accept);
    }
    Launch second(dir.path().string());
    EXPECT_EQ(second.Dialog(), nullptr);
    EXPECT_TRUE(second.dismissed);
    EXPECT_EQ(second.consent.CanRequestAds(), accept);
  }
}

TEST(DesktopConsent, TheFormSpeaksThePlayersLanguage) {
  struct Case {
    const char* language;
    const char* title;
    const char* accept;
    const char* decline;
  };
  const Case cases[] = {
      {"English", "Your privacy", "Accept", "Decline"},
      {"Korean", "개인정보 보호", "동의", "거부"},
      {"German", "Deine Privatsphäre", "Zustimmen", "Ablehnen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    test::TempDir dir("consent_language");
    Launch launch(dir.path().string(), "", c.language);
    ConsentDialog* dialog = launch.Dialog();
    ASSERT_NE(dialog, nullptr);
    launch.Wait(kDt);
    // The path must name an existing child with a Text on it, since neither lookup is checked
    // before it is used.
    auto words = [dialog](const char* path) { return dialog->gameObject().FindChild(path)->GetComponent<Text>()->text; };
    EXPECT_EQ(words("Board/Title"), c.title);
    EXPECT_EQ(words("Board/Accept/Label"), c.accept);
    EXPECT_EQ(words("Board/Decline/Label"), c.decline);
  }
}

TEST(DesktopConsent, TheSettingsFileCanAnswerForThePlayerOrMakeTheUpdateFail) {
  {
    Launch declined("", "decline");
    EXPECT_EQ(declined.Dialog(), nullptr);
    EXPECT_TRUE(declined.dismissed);
    EXPECT_FALSE(declined.consent.CanRequestAds());
    // The default of -1 tells a stored refusal, 0, from a key that was never written.
    EXPECT_EQ(declined.engine.prefs().GetInt(DesktopConsent::kKeyConsent, -1), 0);
  }
  Launch failing("", "updateFails");
  // This has to be an ASSERT because the next line reads through the optional.
  ASSERT_TRUE(failing.updateError);
  EXPECT_EQ(failing.updateError->code, DesktopConsent::kErrorUpdate);
}

}  // namespace
}  // namespace rp
