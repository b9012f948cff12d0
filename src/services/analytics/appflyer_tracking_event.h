#pragma once
// AppflyerTrackingEvent: the second attribution provider's events. This game sends none:
// each call makes its parameters and drops them, with a debug line of what would have
// gone out, so callers can keep calling.
namespace rp {

class Engine;

class AppflyerTrackingEvent {
 public:
  static constexpr int kMaxLevelSent = 20;

  // A completed level ("level" = the analytics counter); nothing past kMaxLevelSent.
  static void SendCompleteLevel(Engine& engine);
  // The story level finished with the coins of its step panels.
  static void af_level_achieved(Engine& engine, int level, int score);
};

}  // namespace rp
