// The remote configuration: what the request carries, what a reply changes, and every way
// a reply can fail while the stored configuration stays.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sdk/core/config/kovrin_config.h"
#include "sdk/sdk_fixture.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace kovrin {
namespace {

// Filter for requestsTo, so the tests count and read only the requests that reached this path.
constexpr const char* kGatewayPath = "/kapigateway/abtestingservice/sdk-request/get-config";

// The settings class the tests ask Instance for. Its member initialisers are the defaults that
// apply when the configuration has no fitting value.
struct Switches {
  int level = 0;
  std::string name;
};
// nlohmann finds this function by argument-dependent lookup, so it has to stay in the namespace of
// Switches. A missing key leaves the default in place, while a value of the wrong kind makes get
// throw, which the last test relies on.
void from_json(const nlohmann::json& j, Switches& s) {
  if (j.contains("level")) s.level = j.at("level").get<int>();
  if (j.contains("name")) s.name = j.at("name").get<std::string>();
}

// Starts the SDK and plays frames until start-up is complete.
void StartUp(test::SdkFixture& sdk) {
  sdk.core->StartServices();
  sdk.core->Init();
  // The helper returns void, so a failed ASSERT leaves only the helper; the calling test still
  // runs on.
  ASSERT_TRUE(sdk.FramesUntil([&] { return sdk.core->main().InitComplete(); }));
}

TEST(KovrinConfig, TheRequestCarriesEveryPropertyInOrder) {
  rp::test::LoopbackServer gateway;
  gateway.AnswerAll({200, "{}"});
  test::SdkFixture sdk(test::SdkOptions().Gateway(gateway.url()));
  // A property added by the game is expected after all the built-in ones, as the last key of the
  // list below.
  sdk.core->player().SelfDefine().AddProperty("favourite", "rose");
  sdk.core->player().Ad().IncrementAdCount(AdType::Reward);
  sdk.core->player().SetMaxPassedLevel(4);
  sdk.clock.Advance(std::chrono::hours(24 * 3));  // the first launch was three days "ago"...
  // Saved before start-up so that the request is built from it: the clock stands at kStart plus 72
  // hours, which gives retentionDay 3 and firstLogin kStart.
  sdk.core->dataPool().Save("CREATE_DATE", test::FakeClock::kStart);
  StartUp(sdk);
  // Has to stop the test on failure, because the next line indexes the first request.
  ASSERT_EQ(gateway.requestsTo(kGatewayPath).size(), 1u);
  const auto request = gateway.requestsTo(kGatewayPath)[0];
  EXPECT_EQ(request.contentType, "application/json");
  // ordered_json keeps the keys as they stand in the text. Plain json would sort them by name, and
  // the order check below would then say nothing about the request.
  const nlohmann::ordered_json body = nlohmann::ordered_json::parse(request.body);
  EXPECT_EQ(body["packageName"], "com.rougeparlor.game");
  EXPECT_EQ(body["runningAbTesting"], "");
  std::vector<std::string> keys;
  for (const auto& [key, value] : body["properties"].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"platform", "appversion", "deviceId", "deviceName", "deviceOs",
                                            "firstLogin", "installVersion", "accountId", "level", "adLtv",
                                            "interAdCount", "rewardAdCount", "inAppCount", "inAppMax",
                                            "inAppTotal", "inAppCurrency", "retentionDay", "favourite"}));
  const auto& p = body["properties"];
  EXPECT_EQ(p["platform"], "android");
  EXPECT_EQ(p["appversion"], "1.4.0");
  EXPECT_EQ(p["deviceId"], sdk.core->device().DeviceId());
  EXPECT_EQ(p["accountId"], sdk.core->device().DeviceId());
  EXPECT_EQ(p["firstLogin"], test::FakeClock::kStart);
  EXPECT_EQ(p["level"], 4);
  // The key is still sent, as the list above shows, but with a JSON null and not a zero.
  EXPECT_TRUE(p["adLtv"].is_null());
  EXPECT_EQ(p["rewardAdCount"], 1);
  EXPECT_EQ(p["inAppCurrency"], "unknown");
  EXPECT_EQ(p["retentionDay"], 3);
}

TEST(KovrinConfig, AReplyIsStoredAndItsTestingFieldsMakeTheAbValues) {
  rp::test::LoopbackServer gateway;
  gateway.AnswerAll({200, R"({"runningAbTesting":"onboarding","abTestingFields":["x","y"],
                             "campaignMeta":{"spring":true},"configs":{"x":1,"z":"two","level":7}})"});
  test::SdkFixture sdk(test::SdkOptions().Gateway(gateway.url()));
  int announced = 0;
  bool onMain = false;
  // Added before StartUp, so that a reply arriving during start-up is counted too.
  sdk.core->config().OnUpdateFromNet.Add([&] {
    ++announced;
    onMain = sdk.core->threads().IsMainThread();
  });
  // Asked for before any reply, so the 7 expected later also shows that an object made earlier is
  // not handed out again.
  EXPECT_EQ(sdk.core->config().Instance<Switches>()->level, 0);
  StartUp(sdk);
  // Waits for the announcement itself, since the checks below read what the reply changed.
  ASSERT_TRUE(sdk.FramesUntil([&] { return announced > 0; }));
  EXPECT_TRUE(onMain);
  EXPECT_EQ(sdk.core->config().AbTestingString(), "x:1");  // y is listed but not configured
  EXPECT_EQ(sdk.core->player().AbTestingVariable(), "onboarding");
  EXPECT_EQ(sdk.core->player().AbTestingValue(), "x:1");
  EXPECT_EQ(sdk.core->config().Instance<Switches>()->level, 7);  // rebuilt from the new reply

  // The next launch sends back what was stored.
  sdk.Relaunch(test::SdkOptions().Gateway(gateway.url()));
  StartUp(sdk);
  // One gateway serves both launches, so the last request is the one sent by the relaunched SDK.
  const auto second = nlohmann::json::parse(gateway.requestsTo(kGatewayPath).back().body);
  EXPECT_EQ(second["runningAbTesting"], "onboarding");
  // Only x is both listed and configured: y has no value, and z and level are not in
  // abTestingFields.
  EXPECT_EQ(second["abTestingConfigs"], nlohmann::json::parse(R"({"x":1})"));
  EXPECT_EQ(second["campaignMeta"], nlohmann::json::parse(R"({"spring":true})"));
}

TEST(KovrinConfig, FailedRepliesKeepTheStoredConfiguration) {
  struct Case {
    const char* name;
    int status;
    const char* body;
  };
  // The cases fail at different stages: two by status, then a body with nothing in it, one that
  // does not parse, and one that parses but has an array where configs must be an object.
  const Case cases[] = {{"server error", 500, "x"},
                        {"refused by the gateway", 403, "no"},
                        {"empty", 200, ""},
                        {"not json", 200, "<html>"},
                        {"wrong kinds", 200, R"({"configs":[1,2]})"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rp::test::LoopbackServer gateway;
    // Declared outside the inner block so that it outlives the first SDK; the second one starts on
    // the files the first left behind.
    test::TempFolder folder("config");
    {
      gateway.AnswerAll({200, R"({"runningAbTesting":"kept","abTestingFields":["a"],"configs":{"a":"b"}})"});
      test::SdkFixture first(test::SdkOptions().Gateway(gateway.url()), &folder);
      StartUp(first);
    }
    // From here on the same gateway gives the failing answer, so only the second launch sees it.
    gateway.AnswerAll({c.status, c.body});
    test::SdkFixture sdk(test::SdkOptions().Gateway(gateway.url()), &folder);
    int announced = 0;
    sdk.core->config().OnUpdateFromNet.Add([&] { ++announced; });
    rp::test::LogCapture log;
    StartUp(sdk);
    // Extra frames give an unwanted announcement time to arrive before the counter is checked.
    sdk.Frames(10);
    EXPECT_EQ(sdk.core->config().UpdateFromNet(), ExecState::Failed);
    EXPECT_EQ(sdk.core->config().AbTestingString(), "a:b");
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(log.Count("remote configuration was not updated"), 1);
  }
}

TEST(KovrinConfig, NoGatewayOrARefusedAddressSendsNothing) {
  // No address at all, plain http to a host that is not loopback, and a scheme other than http on
  // a loopback address.
  for (const char* url : {"", "http://example.com", "ftp://127.0.0.1"}) {
    SCOPED_TRACE(url);
    rp::test::LogCapture log;
    test::SdkFixture sdk(test::SdkOptions().Gateway(url));
    StartUp(sdk);
    EXPECT_EQ(sdk.core->config().UpdateFromNet(), ExecState::Failed);
    // An empty setting is left out of the log check; only a given address has to be reported as
    // refused.
    if (*url) {
      EXPECT_EQ(log.Count("the setting configGatewayUrl is refused"), 1);
    }
  }
}

TEST(KovrinConfig, AValueOfTheWrongKindMakesTheClassFallBackToItsDefaults) {
  rp::test::LoopbackServer gateway;
  gateway.AnswerAll({200, R"({"configs":{"level":"high","name":"n"}})"});
  test::SdkFixture sdk(test::SdkOptions().Gateway(gateway.url()));
  StartUp(sdk);
  // Capturing starts after start-up, so the count covers the conversion made by Instance just
  // below.
  rp::test::LogCapture log;
  auto switches = sdk.core->config().Instance<Switches>();
  EXPECT_EQ(switches->level, 0);
  // The reply has a fitting name, but from_json throws on level before reaching it, and the caller
  // gets a default object.
  EXPECT_EQ(switches->name, "");
  EXPECT_EQ(log.Count("does not fit; the defaults apply"), 1);
}

}  // namespace
}  // namespace kovrin
