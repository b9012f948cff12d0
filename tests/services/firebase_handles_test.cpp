// The analytics-side handles: the one dependency check handed to each, and what the
// messaging handle writes about push tokens.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "platform/analytics/i_service_dependencies.h"
#include "platform/messaging/desktop_messaging.h"
#include "platform/messaging/i_messaging_service.h"
#include "services/analytics/firebase_analytic_handle.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/firebase_messsages_handle.h"
#include "services/analytics/i_sdk_firebase.h"
#include "support/log_capture.h"

namespace rp {
namespace {

// Debug lines are captured too while this lives.
struct DebugLines {
  // The level belongs to the shared logger, so it affects all logging while this object lives. The
  // destructor sets info, whatever the level was before.
  DebugLines() { Log().set_level(spdlog::level::debug); }
  ~DebugLines() { Log().set_level(spdlog::level::info); }
};

// Keeps the callback instead of answering, so the test decides when the check finishes and with
// which status.
struct ScriptedDependencies : IServiceDependencies {
  std::function<void(DependencyStatus)> done;
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> d) override { done = std::move(d); }
};

// Writes its name and the status into a list shared by the handles, which makes the order of the
// calls visible. The list and name are filled in after AddComponent and must be set before a
// status arrives.
struct NamedHandle : Component, ISdkFirebase {
  std::vector<std::string>* order = nullptr;
  std::string name;
  void InitSdkFirebase(DependencyStatus status) override { order->push_back(name + " " + ToString(status)); }
};

TEST(FirebaseManager, HandsTheOneCheckToEveryHandleAmongItsChildrenInOrderInactiveOnesToo) {
  Engine engine;
  auto dependencies = std::make_shared<ScriptedDependencies>();
  ServiceDependencies::Set(engine, dependencies);
  // Instance() takes no engine, so the engine above has to exist first, with the scripted check
  // already installed in it.
  FirebaseManager* manager = FirebaseManager::Instance();
  std::vector<std::string> order;
  for (const char* name : {"a", "b"}) {
    GameObject* child = engine.scene().CreateObject(name, &manager->gameObject().transform());
    NamedHandle* h = child->AddComponent<NamedHandle>();
    h->order = &order;
    h->name = name;
    // Deactivated after its component was added; the manager must still find it when it looks
    // through its children.
    if (std::string(name) == "b") child->SetActive(false);
  }
  // One frame is enough for the manager to ask for the check.
  engine.Tick(1.0f / 60);
  // Calling an empty std::function throws, so the test stops here if nobody asked.
  ASSERT_TRUE(dependencies->done);
  dependencies->done(DependencyStatus::Available);
  // One answer to the single stored callback reaches both handles, in the order the children were
  // created.
  EXPECT_EQ(order, (std::vector<std::string>{"a Available", "b Available"}));
}

TEST(FirebaseAnalyticHandle, UnavailableServicesKeepEventsOffAndSayWhy) {
  Engine engine;
  auto* handle = engine.scene().CreateObject("h")->AddComponent<FirebaseAnalyticHandle>();
  DebugLines debug;
  test::LogCapture log;
  handle->InitSdkFirebase(DependencyStatus::UnavailablePermission);
  EXPECT_FALSE(handle->IsFirebaseInitialized());
  EXPECT_EQ(log.Count("error: Could not resolve all Firebase dependencies: UnavailablePermission"), 1);
  // The failed status does not unregister the handle: ins still returns it for this engine.
  EXPECT_EQ(FirebaseAnalyticHandle::ins(engine), handle);
}

// A push service that has a token and a message for whoever subscribes.
struct TokenGivingMessaging : IMessagingService {
  // Both callbacks run inside Subscribe, so everything the handle logs is already there when
  // InitSdkFirebase returns.
  void Subscribe(std::function<void(const std::string&)> onToken, std::function<void(const PushMessage&)> onMessage) override {
    onToken("secret-push-token-0123456789");
    onMessage({"sender-42", "m1"});
  }
};

TEST(FirebaseMesssagesHandle, NeverWritesThePushTokenToTheLog) {
  Engine engine;
  Messaging::Set(engine, std::make_shared<TokenGivingMessaging>());
  auto* handle = engine.scene().CreateObject("h")->AddComponent<FirebaseMesssagesHandle>();
  // At debug level the capture would also see a token written in a line that is normally hidden.
  DebugLines debug;
  test::LogCapture log;
  handle->InitSdkFirebase(DependencyStatus::Available);
  // Searches for the token's beginning, so a shortened token in the log would be found as well.
  EXPECT_EQ(log.Count("secret-push-token"), 0);
  // The length is that of the token above: 18 characters up to and including the last hyphen, plus
  // ten digits, makes 28.
  EXPECT_EQ(log.Count("Received Registration Token: (a token of 28 characters, not shown)"), 1);
  EXPECT_EQ(log.Count("Received a new message from: sender-42"), 1);
}

TEST(DesktopMessaging, GivesNoTokenAndSaysThereIsNoPushService) {
  DesktopMessaging messaging;
  DebugLines debug;
  test::LogCapture log;
  // One counter serves both callbacks, so zero rules out a token and a message together.
  int calls = 0;
  messaging.Subscribe([&](const std::string&) { ++calls; }, [&](const PushMessage&) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(log.Count("no push service on the desktop"), 1);
}

}  // namespace
}  // namespace rp
