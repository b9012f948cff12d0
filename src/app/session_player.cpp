/*
 * Replays a loaded session against the running engine. For each frame BeginFrame hands out the
 * recorded input and EndFrame compares the game's digest with the recorded one; CheckEnd compares
 * the final summaries. Two cursors move only forward through events and digests, so frames must be
 * asked for in rising order. The first difference is kept in diverged_ and reported through the
 * return value; ending the replay is left to the caller.
 */
#include "app/session_player.h"

#include "app/session_facts.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/sdl_input.h"

namespace rp {

std::optional<SessionPlayer> SessionPlayer::Load(const std::string& path, std::string& error) {
  std::optional<Session> session = ReadSession(path, error);
  if (!session) return std::nullopt;
  return SessionPlayer(std::move(*session));
}

PlatformEvents SessionPlayer::BeginFrame(Engine& engine, long frame) {
  PlatformEvents out;
  const auto& events = session_.events;
  // Using <= rather than == still delivers events of a frame number that was passed over, instead
  // of blocking the cursor on them.
  while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame) {
    const SessionEvent& e = events[nextEvent_++];
    switch (e.kind) {
      case SessionEvent::Kind::Pointer: engine.input().Inject(e.pointer); break;
      case SessionEvent::Kind::Background:
        // When a frame holds both a trip out and a return, both flags are set and the later event
        // decides inForeground.
        out.wentToBackground = true;
        out.inForeground = false;
        break;
      case SessionEvent::Kind::Foreground:
        out.cameToForeground = true;
        out.inForeground = true;
        break;
      case SessionEvent::Kind::Quit: out.quit = true; break;
    }
  }
  return out;
}

bool SessionPlayer::EndFrame(Engine& engine, long frame) {
  const auto& digests = session_.digests;
  while (nextDigest_ < digests.size() && digests[nextDigest_].frame < frame) ++nextDigest_;
  // A frame without a recorded digest has nothing to compare and counts as matching.
  if (nextDigest_ >= digests.size() || digests[nextDigest_].frame != frame) return true;
  const GameDigest& recorded = digests[nextDigest_++].digest;
  const GameDigest now = DigestOf(engine);
  if (now == recorded) return true;
  diverged_ = frame;
  Log().error("replay: the game differs from the recording at frame {}: recorded {}, now {}", frame,
              recorded.Describe(), now.Describe());
  return false;
}

bool SessionPlayer::CheckEnd(long frame, nlohmann::json summary) {
  // A session cut short has no summary to compare, and a replay that already differed has been
  // reported, so both return true.
  if (!session_.end || diverged_) return true;
  nlohmann::json recorded = *session_.end;
  recorded.erase("errors");
  summary.erase("errors");
  if (summary == recorded) return true;
  diverged_ = frame;
  Log().error("replay: the run ends differently from the recording: recorded {}, now {}", recorded.dump(),
              summary.dump());
  return false;
}

}  // namespace rp
