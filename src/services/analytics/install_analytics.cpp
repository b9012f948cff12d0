/*
 * Creates one child object per handle under the manager, then points the game flow at the
 * analytics forwarder. The manager looks up its children when the dependency check answers, so the
 * handles have to be attached before that; one added later would not receive the result.
 */
#include "services/analytics/install_analytics.h"

#include <memory>

#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "services/analytics/firebase_analytic_handle.h"
#include "services/analytics/firebase_crashlytic_handle.h"
#include "services/analytics/firebase_game_analytics.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/firebase_messsages_handle.h"
#include "services/analytics/firebase_remote_config_handle.h"

namespace rp {

namespace {

// Returns the new component so that the caller can finish setting it up.
template <class Handle>
Handle* AddHandle(Engine& engine, GameObject& manager, const char* name) {
  GameObject* child = engine.scene().CreateObject(name, &manager.transform());
  child->dontDestroyOnLoad = true;
  return child->AddComponent<Handle>();
}

}  // namespace

void InstallAnalytics(Engine& engine, std::function<std::string()> userId) {
  // Without a manager nothing is installed, the flow's hook included.
  FirebaseManager* manager = FirebaseManager::Instance();
  if (!manager) return;
  GameObject& root = manager->gameObject();
  // The function itself is moved in; no id is asked for here.
  AddHandle<FirebaseAnalyticHandle>(engine, root, "FirebaseAnalyticHandle")->userId = std::move(userId);
  AddHandle<FirebaseCrashlyticHandle>(engine, root, "FirebaseCrashlyticHandle");
  AddHandle<FirebaseMesssagesHandle>(engine, root, "FirebaseMesssagesHandle");
  AddHandle<FirebaseRemoteConfigHandle>(engine, root, "FirebaseRemoteConfigHandle");
  GameFlowHooks::Of(engine).SetAnalytics(std::make_shared<FirebaseGameAnalytics>(engine));
}

}  // namespace rp
