#pragma once
// SessionRecorder (--record FILE): writes the session as the game plays it: the header, every
// pointer event at the frame that applies it, the trips to the background and back, the
// quit, a digest of the game state every kDigestEvery frames, and the run's summary at the
// end. Each line reaches the file when it is written, so a crash keeps the session up to it.
#include <memory>
#include <string>

#include "app/session_file.h"

namespace rp {

class Engine;
struct PlatformEvents;

class SessionRecorder {
 public:
  static constexpr long kDigestEvery = 60;

  // Starts recording `engine` into `path`; null (with `error`) when the file cannot be made.
  static std::unique_ptr<SessionRecorder> Start(Engine& engine, const std::string& path, const SessionHeader& header,
                                                std::string& error);
  ~SessionRecorder();

  // The start of frame `frame`, with what the platform said before it.
  void BeginFrame(long frame, const PlatformEvents& events);
  // The end of frame `frame`: a digest when one is due.
  void EndFrame(long frame);
  // The session is over after `frame` frames with this summary.
  void Finish(long frame, const nlohmann::json& summary);

 private:
  explicit SessionRecorder(Engine& engine) : engine_(engine) {}

  Engine& engine_;
  SessionWriter writer_;
  long frame_ = 0;
};

}  // namespace rp
