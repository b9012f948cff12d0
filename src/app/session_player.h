#pragma once
// SessionPlayer (--replay FILE): plays a recorded session back on the fixed step, feeding
// its input at the frames it was recorded instead of the real devices, and compares the
// game state with the recorded digests: the first frame where they differ is reported and
// the replay stops there.
#include <optional>
#include <string>

#include "app/session_file.h"

namespace rp {

class Engine;
struct PlatformEvents;

class SessionPlayer {
 public:
  // The session in `path`; nullopt (with `error`) when it cannot be read.
  static std::optional<SessionPlayer> Load(const std::string& path, std::string& error);

  const Session& session() const { return session_; }

  // The start of frame `frame`: its pointer events go to the engine's input, its platform
  // events come back.
  PlatformEvents BeginFrame(Engine& engine, long frame);
  // The end of frame `frame`: false when the game state differs from the recording's
  // digest of that frame (logged as an error naming the frame and both states).
  bool EndFrame(Engine& engine, long frame);
  // The end of the replay, with the run's summary: false when the recording ended with
  // another summary (the errors counted aside: they are told apart in the log).
  bool CheckEnd(long frame, nlohmann::json summary);
  // Every recorded frame has been played (`frame` frames so far).
  bool Finished(long frame) const { return frame >= session_.frames; }
  // The frame where the replay first differed, if it did.
  std::optional<long> divergedAt() const { return diverged_; }

 private:
  explicit SessionPlayer(Session session) : session_(std::move(session)) {}

  Session session_;
  size_t nextEvent_ = 0, nextDigest_ = 0;
  std::optional<long> diverged_;
};

}  // namespace rp
