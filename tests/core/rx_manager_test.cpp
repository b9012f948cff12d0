/*
 * Exercises the typed channels that components use to signal one another. An Engine is built
 * before a channel is used, because the static accessors resolve to the channels of the current
 * engine. Handlers are then subscribed, mostly under an owning Listener, and a value is published.
 * Delivery is synchronous, so the expectations can follow the Publish call directly without a
 * frame tick.
 */
#include "core/events/rx_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rp {
namespace {

// An empty component is enough to own a subscription: the handler lives as long as the game object
// this sits on.
struct Listener : Component {};

Listener* MakeListener(Engine& engine, const std::string& name) {
  return engine.scene().CreateObject(name)->AddComponent<Listener>();
}

TEST(RxManager, DeliversInSubscriptionOrderInsideThePublishCall) {
  Engine engine;
  std::vector<std::string> got;
  for (const char* name : {"camera", "feature", "panel"}) {
    Listener* l = MakeListener(engine, name);
    RxManager::ViewCameraByTypeTool().Subscribe(*l, [&got, name](const TypeOfAction& kind) {
      got.push_back(std::string(name) + ":" + std::string(ToString(kind)));
    });
  }
  RxManager::ViewCameraByTypeTool().Publish(TypeOfAction::Razor);
  EXPECT_EQ(got, (std::vector<std::string>{"camera:Razor", "feature:Razor", "panel:Razor"}));
}

TEST(RxManager, ALateListenerSeesNothingOfEarlierValues) {
  Engine engine;
  // No one is subscribed yet, so this value is dropped; a channel that replayed its last value
  // would make `calls` 1 at the first check.
  RxManager::DoneStepMakeUp().Publish(true);
  int calls = 0;
  RxManager::DoneStepMakeUp().Subscribe(*MakeListener(engine, "late"), [&](const bool&) { ++calls; });
  EXPECT_EQ(calls, 0);
  RxManager::DoneStepMakeUp().Publish(true);
  EXPECT_EQ(calls, 1);
}

TEST(RxManager, ASubscriptionEndsWithItsObject) {
  Engine engine;
  Listener* gone = MakeListener(engine, "tool");
  Listener* stays = MakeListener(engine, "feature");
  std::vector<Vec3> goneGot, staysGot;
  RxManager::NewSkinMask().Subscribe(*gone, [&](const Vec3& p) { goneGot.push_back(p); });
  RxManager::NewSkinMask().Subscribe(*stays, [&](const Vec3& p) { staysGot.push_back(p); });
  engine.scene().Destroy(&gone->gameObject());
  // The tick lets the destruction complete before the publish, so the first handler is gone and
  // one listener remains.
  engine.Tick(0.016f);
  RxManager::NewSkinMask().Publish({1, 2, 3});
  EXPECT_TRUE(goneGot.empty());
  EXPECT_EQ(staysGot, std::vector<Vec3>{Vec3(1, 2, 3)});
  EXPECT_EQ(RxManager::NewSkinMask().listenerCount(), 1u);
}

TEST(RxManager, AListenerMayPublishOnAnotherChannelInsideItsHandler) {
  Engine engine;
  std::vector<std::string> order;
  // The option list answers an open request by offering the choose button at once.
  RxManager::ActiveOption().Subscribe(*MakeListener(engine, "options"), [&](const TypeOfAction& kind) {
    order.push_back("open " + std::string(ToString(kind)));
    // The nested publish runs the panel's handler to its end before returning, which puts "show
    // choose" between "open Lip" and "opened"; queued delivery would put it last.
    RxManager::ShowButtonChoose().Publish(true);
    order.push_back("opened");
  });
  RxManager::ShowButtonChoose().Subscribe(*MakeListener(engine, "panel"), [&](const bool& show) {
    order.push_back(show ? "show choose" : "hide choose");
  });
  RxManager::ActiveOption().Publish(TypeOfAction::Lip);
  EXPECT_EQ(order, (std::vector<std::string>{"open Lip", "show choose", "opened"}));
}

TEST(RxManager, CarriesTypedPayloads) {
  Engine engine;
  Listener* l = MakeListener(engine, "l");
  DataBandage bandage;
  RxManager::NewBandageMask().Subscribe(*l, [&](const DataBandage& d) { bandage = d; });
  RxManager::NewBandageMask().Publish({TypeBandage::scratch, {0.5f, -1, 0}});
  EXPECT_EQ(bandage.typeBandage, TypeBandage::scratch);
  EXPECT_EQ(bandage.position, Vec3(0.5f, -1, 0));

  int pickId = -1;
  RxManager::ChooseOption().Subscribe(*l, [&](const DataPick& p) { pickId = p.GetId(); });
  DataPick pick;
  pick.SetData(4, TypeOfAction::Lip);
  RxManager::ChooseOption().Publish(pick);
  EXPECT_EQ(pickId, 4);

  GameObject* tool = engine.scene().CreateObject("Razor");
  Ref<GameObject> followed;
  RxManager::ActiveEyeFollow().Subscribe(*l, [&](const Ref<GameObject>& t) { followed = t; });
  RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(tool));
  EXPECT_EQ(followed.get(), tool);
}

TEST(RxManager, EachEngineHasItsOwnChannels) {
  int calls = 0;
  {
    Engine first;
    // This subscription has no owning component, so only the end of `first` can end it. `calls` is
    // declared outside the block because the handler holds a reference to it.
    RxManager::DoneBrush().Subscribe([&](const TypeOfAction&) { ++calls; });
    EXPECT_EQ(&RxManager::Channels(), &RxManager::Channels(first));
  }
  Engine second;
  RxManager::DoneBrush().Publish(TypeOfAction::Lip);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace rp
