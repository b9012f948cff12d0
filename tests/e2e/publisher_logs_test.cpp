// The game's publisher logs end to end: the executable with a settings file naming a
// loopback event service and configuration gateway, and without one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/game_process.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// The messages of every batch the server got, parsed.
std::vector<nlohmann::json> BatchedMessages(const test::LoopbackServer& server) {
  std::vector<nlohmann::json> out;
  for (const auto& request : server.requestsTo("/batch/event-log-v2")) {
    for (const auto& text : nlohmann::json::parse(request.body)) {
      const auto wrapper = nlohmann::json::parse(text.get<std::string>());
      out.push_back(nlohmann::json::parse(wrapper["data"].get<std::string>()));
      out.back()["event"] = wrapper["event"];
    }
  }
  return out;
}

// The events of the wrappers the data pool holds under "Request_Queue".
std::vector<std::string> SavedEvents(const fs::path& data) {
  std::ifstream in(data / "data" / "Sdk" / "Data.txt");
  const nlohmann::json pool = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> out;
  if (!pool.is_object() || !pool.contains("Request_Queue")) return out;
  for (const auto& wrapper : nlohmann::json::parse(pool["Request_Queue"].get<std::string>())) out.push_back(wrapper["event"]);
  return out;
}

TEST(PublisherLogs, ALoopbackServiceNamedInTheSettingsGetsTheLevelLog) {
  test::LoopbackServer server;
  server.Answer([](const test::LoopbackServer::Request& r) -> test::LoopbackServer::Reply {
    if (r.path == "/event-log-v2") return {200, "Request processed successfully."};
    return {200, r.path == "/batch/event-log-v2" ? "" : R"({"runningAbTesting":"e2e","configs":{}})"};
  });
  test::TempDir dir("publisher");
  const fs::path data = dir.path() / "data", settings = dir.path() / "settings.json";
  std::ofstream(settings) << nlohmann::json{{"eventServiceUrl", server.url()}, {"configGatewayUrl", server.url()}}.dump();
  const std::string common = " --headless --data-dir " + test::Quoted(data.string()) + " --config " + test::Quoted(settings.string());
  test::GameProcess play = test::RunGame("--autoplay --levels 1" + common, dir.path());
  ASSERT_EQ(play.exitCode, 0) << play.stderrText;

  EXPECT_EQ(server.requestsTo("/kapigateway/abtestingservice/sdk-request/get-config").size(), 1u);
  const std::vector<nlohmann::json> messages = BatchedMessages(server);
  int levelLogs = 0;
  for (const auto& message : messages) {
    if (message["event"] != "k_sdk_level_data") continue;
    ++levelLogs;
    EXPECT_EQ(message["currentLevel$"], 1);
    EXPECT_EQ(message["status$"], 1);  // the first pass
    EXPECT_EQ(message["difficulty$"], "easy");
    EXPECT_EQ(message["abTestingVariable$"], "e2e");
  }
  EXPECT_EQ(levelLogs, 1);
  EXPECT_TRUE(SavedEvents(data).empty());  // the last batch went out as the game quit
  // The session time went out on its own at the end.
  EXPECT_EQ(server.requestsTo("/event-log-v2").size(), 1u);
}

TEST(PublisherLogs, WithoutSettingsNothingIsSentAndTheLogsWaitOnDisk) {
  test::LoopbackServer server;
  test::TempDir dir("publisher_off");
  const fs::path data = dir.path() / "data";
  test::GameProcess play = test::RunGame("--headless --autoplay --levels 1 --data-dir " + test::Quoted(data.string()), dir.path());
  ASSERT_EQ(play.exitCode, 0) << play.stderrText;
  EXPECT_EQ(server.count(), 0u);
  const std::vector<std::string> saved = SavedEvents(data);
  EXPECT_NE(std::find(saved.begin(), saved.end(), "k_sdk_level_data"), saved.end());
  EXPECT_NE(std::find(saved.begin(), saved.end(), "k_sdk_retention_data"), saved.end());
}

}  // namespace
}  // namespace rp
