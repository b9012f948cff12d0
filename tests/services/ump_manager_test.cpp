/*
 * Tests the consent flow with a scripted service that keeps the callbacks it is given until the
 * test answers them. A good update pauses the game and opens the form; the form's answer resumes
 * the game and then decides whether ads may start. A failed update skips both the form and the
 * pause and starts the ads directly. Most tests call InitUMP with recording callbacks, while the
 * last lets the component start itself and looks at the real pause state.
 */
#include "services/ads/ump_manager.h"

#include <gtest/gtest.h>

#include "common/game_pause.h"
#include "engine/engine.h"
#include "platform/consent/i_consent_service.h"

namespace rp {
namespace {

// The consent service as a script: the test answers the update and the form.
struct ScriptedConsent : IConsentService {
  // Both stay empty until the manager makes the matching request, so testing one as a bool tells
  // whether that request was made.
  Done update, form;
  ConsentRequestParameters asked;
  bool canRequestAds = false;
  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) override {
    asked = parameters;
    update = std::move(done);
  }
  void LoadAndShowConsentFormIfRequired(Done done) override { form = std::move(done); }
  bool CanRequestAds() const override { return canRequestAds; }
};

struct ConsentWorld {
  ConsentWorld() {
    Consent::Set(engine, consent);
    ump = engine.scene().CreateObject("UMP")->AddComponent<UMPManager>();
    // The debug fields must be set before InitUMP, which sends the request within the call: the
    // tests read the parameters without a single tick.
    ump->isDebug = true;
    ump->testDeviceIds = {"hash"};
    ump->InitUMP([this] { ++adsStarted; }, [this] { log.push_back("pause"); }, [this] { log.push_back("resume"); });
  }
  Engine engine;
  std::shared_ptr<ScriptedConsent> consent = std::make_shared<ScriptedConsent>();
  UMPManager* ump = nullptr;
  int adsStarted = 0;
  std::vector<std::string> log;
};

TEST(UMPManager, AsksAsAnAdultAndStartsTheAdsAnywayWhenTheUpdateFails) {
  ConsentWorld w;
  EXPECT_FALSE(w.consent->asked.tagForUnderAgeOfConsent);
  EXPECT_EQ(w.consent->asked.debugGeography, "EEA");
  EXPECT_EQ(w.consent->asked.testDeviceHashedIds, std::vector<std::string>{"hash"});
  w.consent->update(ConsentError{2, "offline"});
  EXPECT_EQ(w.adsStarted, 1);
  EXPECT_TRUE(w.log.empty());
  EXPECT_FALSE(w.consent->form);
}

TEST(UMPManager, HoldsTheGameWhileTheFormIsOpenAndStartsAdsOnlyWhenAllowedOrTheFormFailed) {
  struct Case {
    bool canRequestAds;
    std::optional<ConsentError> formError;
    int adsStarted;
  };
  for (const Case& c : {Case{true, std::nullopt, 1}, Case{false, std::nullopt, 0}, Case{false, ConsentError{3, "x"}, 1}}) {
    ConsentWorld w;
    w.consent->update(std::nullopt);
    EXPECT_EQ(w.log, std::vector<std::string>{"pause"});
    ASSERT_TRUE(w.consent->form);
    // Changed while the form is open, so the manager has to ask for permission after the answer; a
    // value read earlier would still be false and fail the first case. In the third case the
    // form's error starts the ads although permission is false.
    w.consent->canRequestAds = c.canRequestAds;
    w.consent->form(c.formError);
    EXPECT_EQ(w.log, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(w.adsStarted, c.adsStarted);
  }
}

TEST(UMPManager, ItsOwnStartPausesGameTimeWhileTheFormIsOpen) {
  Engine engine;
  auto consent = std::make_shared<ScriptedConsent>();
  Consent::Set(engine, consent);
  engine.scene().CreateObject("UMP")->AddComponent<UMPManager>();
  // The first tick runs the component's own start, which makes the request with no call to InitUMP
  // from the test.
  engine.Tick(1.0f / 60);
  ASSERT_TRUE(consent->update);
  consent->update(std::nullopt);
  EXPECT_TRUE(GamePause::Of(engine).paused());
  consent->form(std::nullopt);
  EXPECT_FALSE(GamePause::Of(engine).paused());
}

}  // namespace
}  // namespace rp
