/*
 * Records a running game through a SessionWriter. Pointer events arrive by an observer on the
 * engine's input, while platform events, digests and the summary come from the per-frame calls.
 * The two paths share frame_, so BeginFrame has to run before the frame's input is applied, or
 * pointer events get the previous frame's number.
 */
#include "app/session_recorder.h"

#include "app/session_facts.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/sdl_input.h"

namespace rp {

std::unique_ptr<SessionRecorder> SessionRecorder::Start(Engine& engine, const std::string& path,
                                                        const SessionHeader& header, std::string& error) {
  std::unique_ptr<SessionRecorder> recorder(new SessionRecorder(engine));
  if (!recorder->writer_.Open(path, header, error)) return nullptr;
  // The observer keeps a plain pointer; the recorder lives on the heap, so its address holds when
  // the unique_ptr is moved to the caller.
  SessionRecorder* self = recorder.get();
  engine.input().SetAppliedObserver([self](const PointerEvent& e) {
    self->writer_.Event({self->frame_, SessionEvent::Kind::Pointer, e});
  });
  return recorder;
}

// The observer points at this object and must be removed before it goes; the engine therefore has
// to outlive the recorder.
SessionRecorder::~SessionRecorder() { engine_.input().SetAppliedObserver({}); }

void SessionRecorder::BeginFrame(long frame, const PlatformEvents& events) {
  frame_ = frame;
  // In the order they happened: a trip out and back within one pump ends in the foreground.
  auto app = [this](SessionEvent::Kind kind) { writer_.Event({frame_, kind, {}}); };
  if (events.wentToBackground && events.cameToForeground) {
    // The flags carry no order, but the final state reveals it: ending in the foreground means out
    // and then back.
    app(events.inForeground ? SessionEvent::Kind::Background : SessionEvent::Kind::Foreground);
    app(events.inForeground ? SessionEvent::Kind::Foreground : SessionEvent::Kind::Background);
  } else if (events.wentToBackground) {
    app(SessionEvent::Kind::Background);
  } else if (events.cameToForeground) {
    app(SessionEvent::Kind::Foreground);
  }
  if (events.quit) app(SessionEvent::Kind::Quit);
}

void SessionRecorder::EndFrame(long frame) {
  // Frames count from 0, so with an interval of 60 digests fall on frames 59, 119 and so on, each
  // after 60 whole frames.
  if ((frame + 1) % kDigestEvery == 0) writer_.Digest({frame, DigestOf(engine_)});
}

void SessionRecorder::Finish(long frame, const nlohmann::json& summary) { writer_.End(frame, summary); }

}  // namespace rp
